/*
 * Runs a form body parser over a table of bodies that are either read whole or refused whole, and
 * checks which content types count as forms. Each row becomes a test of its own, named from its
 * body. Accepted rows may look up one decoded field, while refused rows must leave an error text.
 */
#include "framework/form_data.h"

#include <gtest/gtest.h>

#include "param_names.h"

namespace natal::framework {
namespace {

// A null name skips the lookup, as in the row for the empty body, which is a valid form with
// nothing to find.
struct BodyCase {
    const char* body;
    bool ok;
    const char* name;   // a field to look up when ok
    const char* value;  // its expected value
};

class FormBody : public ::testing::TestWithParam<BodyCase> {};

TEST_P(FormBody, ParsesOrRefusesWhole) {
    const BodyCase& c = GetParam();
    std::string error;
    auto data = FormData::Parse(c.body, &error);
    // This has to stop the test on a mismatch, because data is dereferenced below.
    ASSERT_EQ(data.has_value(), c.ok) << c.body << " " << error;
    if (c.ok && c.name) {
        const std::string* value = data->Find(c.name);
        // A null pointer means no such field, so "a" and "a=" are checked to give a field with
        // empty text, not a lack of one.
        ASSERT_NE(value, nullptr) << c.body;
        EXPECT_EQ(*value, c.value) << c.body;
    }
    if (!c.ok) {
        EXPECT_FALSE(error.empty());
    }
}

// Names and values are both percent-decoded, a plus becomes a space, and the pair splits at its
// first equals sign: "a=1=2" gives "1=2". Decoded bytes must form valid UTF-8, and "%00" is
// refused although UTF-8 allows it. Repeated names, empty names and empty pairs are refused too.
INSTANTIATE_TEST_SUITE_P(
    Table, FormBody,
    ::testing::Values(
        BodyCase{"", true, nullptr, nullptr}, BodyCase{"a=1", true, "a", "1"},
        BodyCase{"a=x+y", true, "a", "x y"}, BodyCase{"a=%41%62", true, "a", "Ab"},
        BodyCase{"%61=b", true, "a", "b"}, BodyCase{"a=", true, "a", ""},
        BodyCase{"a", true, "a", ""}, BodyCase{"a=1=2", true, "a", "1=2"},
        BodyCase{"a=%2F..%2F", true, "a", "/../"}, BodyCase{"a=%C2%B0", true, "a", "\xC2\xB0"},
        BodyCase{"a=%E2%80%A8", true, "a", "\xE2\x80\xA8"},
        BodyCase{"a=%G1", false, nullptr, nullptr}, BodyCase{"a=%4", false, nullptr, nullptr},
        BodyCase{"a=%", false, nullptr, nullptr}, BodyCase{"a=%00", false, nullptr, nullptr},
        BodyCase{"a=%FF", false, nullptr, nullptr},
        BodyCase{"a=%C0%AF", false, nullptr, nullptr},        // overlong "/"
        BodyCase{"a=%ED%A0%80", false, nullptr, nullptr},     // surrogate
        BodyCase{"a=%F4%90%80%80", false, nullptr, nullptr},  // beyond U+10FFFF
        BodyCase{"a=%E2%82", false, nullptr, nullptr},        // truncated sequence
        BodyCase{"a=1&a=2", false, nullptr, nullptr}, BodyCase{"a=1&&b=2", false, nullptr, nullptr},
        BodyCase{"a=1&", false, nullptr, nullptr}, BodyCase{"=1", false, nullptr, nullptr}),
    [](const auto& info) { return natal::testing::NameFromText(info.param.body); });

TEST(FormBody, RefusesMoreThanTheFieldLimit) {
    std::string body;
    // The inclusive bound makes one field more than kMaxFields. The names f0, f1 and so on differ,
    // so the body is not refused for a duplicate.
    for (std::size_t i = 0; i <= FormData::kMaxFields; ++i)
        body += (i ? "&f" : "f") + std::to_string(i) + "=1";
    EXPECT_FALSE(FormData::Parse(body).has_value());
}

TEST(FormContentType, AcceptsOnlyFormsInUtf8) {
    EXPECT_TRUE(IsFormContentType("application/x-www-form-urlencoded"));
    EXPECT_TRUE(IsFormContentType("Application/X-WWW-Form-Urlencoded; charset=UTF-8"));
    // The space after the semicolon may be absent and the charset may be quoted.
    EXPECT_TRUE(IsFormContentType("application/x-www-form-urlencoded;charset=\"utf-8\""));
    EXPECT_FALSE(IsFormContentType("application/x-www-form-urlencoded; charset=iso-8859-1"));
    EXPECT_FALSE(IsFormContentType("multipart/form-data; boundary=x"));
    EXPECT_FALSE(IsFormContentType("text/plain"));
    EXPECT_FALSE(IsFormContentType(""));
}

}  // namespace
}  // namespace natal::framework
