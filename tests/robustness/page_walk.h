#pragma once
// One visitor's steps through the page for the tests, on the load driver's
// client: open, a place from the lists, "Calculate!", a step, a picture.

#include <optional>
#include <string>

#include "http_client.h"
#include "page_reading.h"
#include "visitor_road.h"

namespace natal::robustness {

class PageWalk {
public:
    // `source`: the loopback address the visitor comes from.
    explicit PageWalk(unsigned port, const std::string& source = {})
        : connection_({"127.0.0.1", port}, std::chrono::seconds(30), source) {}

    bool Open() {
        load::Reply redirect = connection_.Send("GET", load::kScript);
        if (redirect.status != 303) return false;
        location = load::PathOf(redirect.Header("location"));
        page = connection_.Send("GET", location);
        return page.status == 200;
    }
    // Posts to the current copy of the page.
    load::Reply& Post(const std::string& body) {
        page = connection_.Send("POST", load::ActionOf(page.body), body);
        return page;
    }
    // The first real item of each of the region, country and town lists.
    bool PickPlace() {
        for (const char* list : {"IWComboBox2", "IWComboBox3", "IWComboBox4"}) {
            auto options = load::OptionsOf(page.body, list);
            if (options.empty() || options.back().value < 0) return false;
            Post(std::string(list) + "=" + std::to_string(options.back().value) +
                 "&__event=" + list);
            if (page.status != 200) return false;
        }
        return true;
    }
    load::Reply& Calculate() { return Post("__button=IWButton1"); }
    load::Reply& Step() { return Post("__button=IWButton2"); }
    std::optional<std::string> Alert() const { return load::AlertOf(page.body); }
    std::string PictureAddress() const {
        return load::PathOf(load::AttributeOf(page.body, "IWImageFile1", "src").value_or(""));
    }
    load::Reply Get(const std::string& target) { return connection_.Send("GET", target); }

    std::string location;
    load::Reply page;

private:
    load::HttpConnection connection_;
};

}  // namespace natal::robustness
