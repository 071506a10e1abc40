#include "framework/page_renderer.h"

#include <algorithm>
#include <vector>

#include "framework/html_escape.h"

namespace natal::framework {
namespace {

constexpr const char* kPageStyle =
    "html{background:#fff}"
    "body{margin:0;font-family:Arial,\"Liberation Sans\",sans-serif}"
    "#IWForm{position:relative;width:750px;min-height:778px;margin:0 auto;overflow:visible}"
    "#IWForm>[id]{position:absolute;box-sizing:border-box;margin:0;padding:0;overflow:visible}"
    "#IWForm input,#IWForm select,#IWForm button{font:inherit;color:inherit;box-sizing:border-box}"
    "#IWForm>input,#IWForm>select,#IWForm>button{padding:1px 2px}"
    "#IWForm :focus-visible{outline:2px solid #1a73e8;outline-offset:1px}"
    "table.iwgrid{border-collapse:collapse}"
    "table.iwgrid td{border:1px solid #000;padding:1px 3px;overflow-wrap:break-word}"
    "#IWForm.pending{cursor:progress;opacity:.6}"
    // On paper: the picture, the texts and the tables; no buttons, lists or check box.
    "@media print{#IWForm input[type=text]{border:none;appearance:none;background:none}"
    "#IWForm select,#IWForm button,#IWForm .iwcheck{display:none!important}"
    "*{print-color-adjust:exact;-webkit-print-color-adjust:exact}}";

// Attaches the controls' events, guards against a second submit while one is
// pending, refuses a form larger than the server takes, opens links in a
// popup, gives the focus back to the control that posted and shows the alert.
//
// A list that posts posts when the visitor has made the choice: a pick with
// the pointer, Enter, or leaving the list; moving through it with the arrow
// or letter keys (which change its value at once in a closed list) does not.
// A list left with Tab (or a click elsewhere) names in "__focus" the control
// the focus went to, and the new copy of the page gives the focus there.
constexpr const char* kPageScript =
    "(function(){"
    "var form=document.getElementById('IWForm'),pending=false,"
    "limit=Number(form.getAttribute('data-body-limit'))||0;"
    "function start(){if(pending)return false;pending=true;form.classList.add('pending');return "
    "true;}"
    "function fits(button){if(!limit)return true;var data=new FormData(form);"
    "if(button&&button.name)data.append(button.name,button.value);"
    "if(new URLSearchParams(data).toString().length<=limit)return true;"
    "alert('The form was too large');return false;}"
    "form.addEventListener('submit',function(e){if(pending||!fits(e.submitter)){e.preventDefault();"
    "return;}start();});"
    "function post(el,next){if(pending)return false;var "
    "event=document.getElementById('__event'),focus=document.getElementById('__focus');"
    "event.value=el.name;focus.value=next||'';"
    "if(!fits(null)){event.value='';focus.value='';return false;}start();form.submit();return "
    "true;}"
    "document.querySelectorAll('[data-event]').forEach(function(el){"
    "if(el.tagName!=='SELECT'){el.addEventListener(el.getAttribute('data-event'),function(){post("
    "el);});return;}"
    "var chosen=el.value,keyed=false;"
    "function choose(next){if(el.value!==chosen&&!post(el,next))chosen=el.value;}"
    "el.addEventListener('keydown',function(e){if(e.key==='Enter'){if(el.value!==chosen)e."
    "preventDefault();choose();return;}"
    "keyed=true;setTimeout(function(){keyed=false;},0);});"
    "el.addEventListener('change',function(){if(!keyed)choose();});"
    "el.addEventListener('blur',function(e){choose(e.relatedTarget&&e.relatedTarget.id);});});"
    "document.querySelectorAll('a[data-popup]').forEach(function(a){"
    "a.addEventListener('click',function(e){e.preventDefault();"
    "window.open(a.href,'_blank','popup,toolbar=no,resizable=yes,scrollbars=yes,noopener,"
    "noreferrer');});});"
    "window.addEventListener('pageshow',function(){pending=false;form.classList.remove('pending');}"
    ");"
    "var "
    "focus=document.getElementById(form.getAttribute('data-focus')||'');if(focus)focus.focus();";

// The visible controls in the order the eye reads them: rows from the top
// (a control whose top lies within RowSpan pixels of a row's first top joins
// it), each row from the left. The focus moves through them in this order.
std::vector<const TIWControl*> VisualOrder(const TIWAppForm& form) {
    constexpr int RowSpan = 12;
    std::vector<const TIWControl*> shown;
    for (const TIWControl* control : form.Controls())
        if (control->Visible) shown.push_back(control);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const TIWControl* a, const TIWControl* b) { return a->Top < b->Top; });
    std::vector<int> row(shown.size());
    for (std::size_t i = 0, first = 0; i < shown.size(); ++i) {
        if (shown[i]->Top > shown[first]->Top + RowSpan) first = i;
        row[i] = static_cast<int>(first);
    }
    std::vector<std::size_t> order(shown.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return row[a] != row[b] ? row[a] < row[b] : shown[a]->Left < shown[b]->Left;
    });
    std::vector<const TIWControl*> sorted;
    for (std::size_t i : order) sorted.push_back(shown[i]);
    return sorted;
}

}  // namespace

std::string RenderPage(const PageView& view) {
    const TIWAppForm& form = *view.form;
    std::string css = kPageStyle;
    css += "#IWForm{width:" + std::to_string(form.Width) +
           "px;min-height:" + std::to_string(form.Height) + "px}";
    std::string body;
    for (const TIWControl* control : VisualOrder(form)) {
        css += control->CssRule();
        control->RenderElement(body);
        body += '\n';
    }
    std::string nonce = EscapeHtml(view.nonce);
    std::string form_attributes;
    if (view.body_limit > 0)
        form_attributes += " data-body-limit=\"" + std::to_string(view.body_limit) + '"';
    if (form.ActiveControl && form.ActiveControl->Visible)
        form_attributes += " data-focus=\"" + EscapeHtml(form.ActiveControl->FocusId()) + '"';
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=760\"><title>" +
        EscapeHtml(view.title) + "</title>\n<style nonce=\"" + nonce + "\">" + css +
        "</style></head>\n<body>"
        "<form id=\"IWForm\" method=\"post\" action=\"" +
        EscapeHtml(view.action) + "\" accept-charset=\"utf-8\" autocomplete=\"off\"" +
        form_attributes +
        ">\n"
        // First in the form, so that Enter in an edit submits nothing.
        "<button type=\"submit\" disabled hidden aria-hidden=\"true\" tabindex=\"-1\"></button>"
        "<input type=\"hidden\" name=\"__event\" id=\"__event\" value=\"\">"
        "<input type=\"hidden\" name=\"__focus\" id=\"__focus\" value=\"\">\n" +
        body + "</form>\n<script nonce=\"" + nonce + "\">" + kPageScript;
    if (view.alert)
        html += "window.addEventListener('load',function(){setTimeout(function(){alert(" +
                JsonString(*view.alert) + ");},0);});";
    html += "})();</script></body></html>\n";
    return html;
}

std::string RenderMessagePage(const std::string& title, const std::string& message,
                              const std::string& link) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" +
                       EscapeHtml(title) + "</title></head>\n<body><p id=\"message\">" +
                       EscapeHtml(message) + "</p>";
    if (!link.empty()) html += "<p><a href=\"" + EscapeHtml(link) + "\">Start again</a></p>";
    html += "</body></html>\n";
    return html;
}

Response PageResponse(int status, std::string body, const std::string& nonce,
                      const std::string& picture_origin) {
    Response response;
    response.status = status;
    response.body = std::move(body);
    response.SetHeader("Content-Type", "text/html; charset=utf-8");
    response.SetHeader("Cache-Control", "no-store");
    response.SetHeader("Referrer-Policy", "no-referrer");
    response.SetHeader("X-Content-Type-Options", "nosniff");
    response.SetHeader("X-Frame-Options", "DENY");
    std::string policy = "default-src 'none'";
    if (!nonce.empty())
        policy += "; script-src 'nonce-" + nonce + "'; style-src 'nonce-" + nonce + "'";
    policy += "; img-src 'self'";
    if (!picture_origin.empty()) policy += " " + picture_origin;
    policy += "; form-action 'self'; base-uri 'none'; frame-ancestors 'none'";
    response.SetHeader("Content-Security-Policy", policy);
    return response;
}

std::string OriginOf(const std::string& url) {
    std::size_t scheme_end = url.find("://");
    if (scheme_end == std::string::npos) return {};
    std::string scheme = url.substr(0, scheme_end);
    if (scheme != "http" && scheme != "https") return {};
    std::size_t host_end = url.find('/', scheme_end + 3);
    std::string origin = url.substr(0, host_end);
    for (char c : origin)
        if (c == ' ' || c == ';' || c == ',' || c == '\'' || c == '"') return {};
    return origin;
}

}  // namespace natal::framework
