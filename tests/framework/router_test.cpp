/*
 * Checks how request paths are read and written. A table runs RoutePath over an empty path, a lone
 * slash, well-formed session paths and near misses of them, expecting Bare, Session or NotFound. A
 * second test feeds SessionPath's output back into RoutePath, so the writer and the reader of
 * addresses cannot drift apart. A third draws many ids from NewSessionId and holds them against
 * IsSessionId, the same form the paths must carry.
 */
#include "framework/router.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/random_token.h"
#include "param_names.h"

namespace natal::framework {
namespace {

const std::string kId = "0123456789abcdef0123456789abcdef";

struct PathCase {
    std::string path;
    Route::Kind kind;
    // Compared for Session cases alone; the 0 in the other rows is filler.
    std::uint64_t copy;
};

class RoutePaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(RoutePaths, AreReadStrictly) {
    const PathCase& c = GetParam();
    Route route = RoutePath(c.path, "EXEC");
    EXPECT_EQ(route.kind, c.kind) << c.path;
    if (c.kind == Route::Kind::Session) {
        EXPECT_EQ(route.copy, c.copy);
        EXPECT_EQ(route.session_id, kId);
    }
}

using K = Route::Kind;
// The copy number is bounded by its digits: eighteen nines still pass, while 1000000000000000000,
// with nineteen, is NotFound although it would fit in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutePaths,
    ::testing::Values(
        PathCase{"", K::Bare, 0}, PathCase{"/", K::Bare, 0},
        PathCase{"/EXEC/0/" + kId, K::Session, 0}, PathCase{"/EXEC/17/" + kId, K::Session, 17},
        PathCase{"/EXEC/999999999999999999/" + kId, K::Session, 999999999999999999u},
        PathCase{"/EXEC/1000000000000000000/" + kId, K::NotFound, 0},
        PathCase{"/EXEC/01/" + kId, K::NotFound, 0}, PathCase{"/EXEC/-1/" + kId, K::NotFound, 0},
        PathCase{"/EXEC/+1/" + kId, K::NotFound, 0}, PathCase{"/EXEC//" + kId, K::NotFound, 0},
        PathCase{"/EXEC/1/" + kId + "/", K::NotFound, 0},
        PathCase{"/EXEC/1/" + kId.substr(1), K::NotFound, 0},
        PathCase{"/EXEC/1/" + kId + "0", K::NotFound, 0},
        PathCase{"/EXEC/1/0123456789ABCDEF0123456789abcdef", K::NotFound, 0},
        PathCase{"/EXEC/1/%30123456789abcdef0123456789abcdef", K::NotFound, 0},
        PathCase{"/EXEC/1/../" + kId, K::NotFound, 0}, PathCase{"/EXEC/1%2F" + kId, K::NotFound, 0},
        PathCase{"/exec/1/" + kId, K::NotFound, 0}, PathCase{"/EXEC/1", K::NotFound, 0},
        PathCase{"//", K::NotFound, 0}, PathCase{"/other", K::NotFound, 0}),
    [](const auto& info) {
        // The session id stands as ID, so that the names stay short.
        std::string path = info.param.path;
        // A path holding a longer id still matches here: kId + "0" becomes "_ID_0". The one cut by
        // substr(1) does not match and keeps its digits.
        if (const auto at = path.find(kId); at != std::string::npos)
            path.replace(at, kId.size(), "_ID_");
        return natal::testing::NameFromText(path);
    });

TEST(SessionPath, IsWhatTheRouterReads) {
    Route route = RoutePath(SessionPath("EXEC", 42, kId), "EXEC");
    EXPECT_EQ(route.kind, Route::Kind::Session);
    EXPECT_EQ(route.copy, 42u);
}

TEST(SessionIds, Are32HexDigitsAndDistinct) {
    std::set<std::string> ids;
    for (int i = 0; i < 100000; ++i) {
        std::string id = NewSessionId();
        ASSERT_TRUE(IsSessionId(id)) << id;
        ids.insert(id);
    }
    // A set drops duplicates, so one repeated id would leave 99999.
    EXPECT_EQ(ids.size(), 100000u);
}

}  // namespace
}  // namespace natal::framework
