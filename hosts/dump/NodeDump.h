#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace hosts {

// A coordinate as the dump writes it: to a hundredth of a point, so that the numbers read as
// the positions they are rather than as the float's binary digits.
double dumpCoordinate(float value);

// The texts of the labels (bitmap-font and system-font) shown under `root`, in tree order;
// a label or any of its ancestors hidden is not shown.
nlohmann::ordered_json labelTexts(const engine::Node* root);

// The texts shown under `root` (bitmap-font and system-font labels), in tree order, each as
// {"text", "x", "y": the centre of its box, "w", "h": the box's size}, all in window points.
nlohmann::ordered_json textObjects(const engine::Node* root);

// The logical name of a picture from its file, when it has one.
using PictureNamer = std::function<std::optional<std::string>(const std::string& file)>;

// The buttons shown under `root`, in tree order: {"picture": the name of the normal picture
// (null when it has none), "enabled", "x", "y": its centre, "w", "h": its size, in window
// points}.
nlohmann::ordered_json buttonObjects(const engine::Node* root, const PictureNamer& namePicture);

} // namespace hosts
