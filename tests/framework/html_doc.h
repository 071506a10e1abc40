/*
 * Parses a page once, holds the tree for the object's lifetime and answers queries with plain
 * strings. The queries all go through one method that evaluates the expression and copies the text
 * out, so callers handle no libxml2 memory.
 */
#pragma once
// A rendered page read back through libxml2's HTML parser, queried by XPath.

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

#include <memory>
#include <string>
#include <vector>

namespace natal::framework::testing {

// Can be moved but not copied, since it owns the parsed tree.
class HtmlDoc {
public:
    // The bytes are read as UTF-8 whatever the page declares. Markup errors are not printed, and
    // NONET bars network access.
    explicit HtmlDoc(const std::string& html)
        : doc_(htmlReadMemory(html.data(), static_cast<int>(html.size()), "page.html", "utf-8",
                              HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET),
               xmlFreeDoc) {}

    // Tells a failed parse from a query without matches, as All returns an empty list for both.
    bool Ok() const { return doc_ != nullptr; }

    // Every node the expression selects, as its text content (attributes: their value).
    std::vector<std::string> All(const std::string& xpath) const {
        std::vector<std::string> values;
        if (!doc_) return values;
        std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
            xmlXPathNewContext(doc_.get()), xmlXPathFreeContext);
        std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath.c_str()), context.get()),
            xmlXPathFreeObject);
        // Expressions that yield a number or a string, such as count(//a), have no node set and
        // give an empty list.
        if (!result || !result->nodesetval) return values;
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            // libxml2 allocates this text for the caller, so it is copied and then freed with
            // xmlFree.
            xmlChar* text = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
            values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            xmlFree(text);
        }
        return values;
    }
    std::size_t Count(const std::string& xpath) const { return All(xpath).size(); }
    // The first selected node's text, or "<none>".
    std::string One(const std::string& xpath) const {
        auto values = All(xpath);
        // The marker keeps a missing node apart from one whose text is empty.
        return values.empty() ? "<none>" : values.front();
    }

private:
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc_;
};

}  // namespace natal::framework::testing
