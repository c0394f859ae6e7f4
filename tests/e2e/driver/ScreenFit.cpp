/*
 * Turns the buttons and texts of a dump into boxes and reports in words where they leave the
 * window or cover each other. layoutFaults() builds the boxes from the JSON, tests each against
 * the window at its full size, then compares pairs by their faces alone. Boxes with almost no
 * width or height are passed over in both tests.
 */
#include "ScreenFit.h"

#include <algorithm>
#include <sstream>

namespace {

// Differences up to this size pass as rounding: in a window 480 wide a right edge at 480.005 fits,
// one at 480.02 does not.
constexpr double slack = 0.01;
constexpr double marginShare = 0.1;

struct Box {
    std::string name;
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

Box boxOf(const nlohmann::json& entry, const std::string& name) {
    // The dump gives the centre of the box: x 50 with w 20 spans 40 to 60.
    double x = entry["x"].get<double>();
    double y = entry["y"].get<double>();
    double halfW = entry["w"].get<double>() / 2;
    double halfH = entry["h"].get<double>() / 2;
    return {name, x - halfW, y - halfH, x + halfW, y + halfH};
}

std::string describe(const Box& box) {
    std::ostringstream text;
    text << box.name << " [" << box.left << ", " << box.bottom << " to " << box.right << ", "
         << box.top << "]";
    return text.str();
}

bool empty(const Box& box) {
    return box.right - box.left <= slack || box.top - box.bottom <= slack;
}

// The box without its clear margins.
Box face(const Box& box) {
    double dx = (box.right - box.left) * marginShare;
    double dy = (box.top - box.bottom) * marginShare;
    return {box.name, box.left + dx, box.bottom + dy, box.right - dx, box.top - dy};
}

// Along x, boxes 0 to 100 and 80 to 180 have the faces 10 to 90 and 90 to 170, which only touch;
// with the second box at 75 to 175 the faces share 5. Both directions must share more than the
// slack.
bool overlap(const Box& a, const Box& b) {
    Box p = face(a);
    Box q = face(b);
    double across = std::min(p.right, q.right) - std::max(p.left, q.left);
    double up = std::min(p.top, q.top) - std::max(p.bottom, q.bottom);
    return !empty(a) && !empty(b) && across > slack && up > slack;
}

// The dump's boxes of one field, named by `nameKey` and the field's own name; with
// `enabledOnly`, the enabled buttons alone.
std::vector<Box> boxes(const nlohmann::json& dump, const std::string& field,
                       const std::string& nameKey, bool enabledOnly = false) {
    std::vector<Box> found;
    if (!dump.contains(field)) {
        return found;
    }
    for (const auto& entry : dump[field]) {
        if (enabledOnly && !entry["enabled"].get<bool>()) {
            continue;
        }
        const nlohmann::json& name = entry[nameKey];
        found.push_back(
            boxOf(entry, field + " " + (name.is_string() ? name.get<std::string>() : name.dump())));
    }
    return found;
}

void addOverlaps(const std::vector<Box>& a, const std::vector<Box>& b, bool samelist,
                 std::vector<std::string>& faults) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Within one list each pair is met once and no box meets itself.
        for (std::size_t j = samelist ? i + 1 : 0; j < b.size(); ++j) {
            if (overlap(a[i], b[j])) {
                faults.push_back(describe(a[i]) + " overlaps " + describe(b[j]));
            }
        }
    }
}

} // namespace

std::vector<std::string> layoutFaults(const nlohmann::json& dump, double width, double height) {
    std::vector<std::string> faults;
    std::vector<Box> buttons = boxes(dump, "buttons", "picture");
    std::vector<Box> texts = boxes(dump, "texts", "text");
    for (const std::vector<Box>* list : {&buttons, &texts}) {
        for (const Box& box : *list) {
            if (!empty(box) && (box.left < -slack || box.bottom < -slack ||
                                box.right > width + slack || box.top > height + slack)) {
                faults.push_back(describe(box) + " leaves the window");
            }
        }
    }
    // The window test above covers disabled buttons too; from here on they are left out.
    std::vector<Box> enabled = boxes(dump, "buttons", "picture", true);
    addOverlaps(enabled, enabled, true, faults);
    addOverlaps(texts, texts, true, faults);
    addOverlaps(texts, enabled, false, faults);
    return faults;
}
