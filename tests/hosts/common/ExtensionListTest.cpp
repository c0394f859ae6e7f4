/*
 * Checks the search for one extension name in a space-separated list, where a name counts only as
 * a whole word.
 */
#include "hosts/common/ExtensionList.h"

#include <gtest/gtest.h>

namespace hosts {
namespace {

TEST(ExtensionList, FindsOnlyWholeNames) {
    struct Case {
        const char* list;
        const char* name;
        bool listed;
    };
    // A near miss must not end the search: in the sixth case the longer name comes first and the
    // wanted one after it still counts. A null list and an empty name both give false.
    const Case cases[] = {
        {"GLX_EXT_buffer_age", "GLX_EXT_buffer_age", true},
        {"A GLX_EXT_buffer_age B", "GLX_EXT_buffer_age", true},
        {"A GLX_EXT_buffer_age", "GLX_EXT_buffer_age", true},
        {"GLX_EXT_buffer_age_two", "GLX_EXT_buffer_age", false},
        {"XGLX_EXT_buffer_age", "GLX_EXT_buffer_age", false},
        {"GLX_EXT_buffer_age_two GLX_EXT_buffer_age", "GLX_EXT_buffer_age", true},
        {"", "GLX_EXT_buffer_age", false},
        {nullptr, "GLX_EXT_buffer_age", false},
        {"A B", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listsExtension(c.list, c.name), c.listed)
            << (c.list ? c.list : "(null)") << " / " << c.name;
    }
}

} // namespace
} // namespace hosts
