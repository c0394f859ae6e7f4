/*
 * Registers two fields that read the Director at each dump, not at registration.
 */
#include "hosts/dump/FrameDumpFields.h"

#include "engine/scene/Director.h"
#include "hosts/dump/ClassName.h"

namespace hosts {

void addFrameFields(DumpRegistry& dump, const engine::Director& director) {
    dump.add("frame", [&director] { return DumpRegistry::Json(director.frameCount()); });
    dump.add("scene", [&director] {
        // Without a running scene the field is an empty array, not null.
        DumpRegistry::Json names = DumpRegistry::Json::array();
        if (engine::Scene* scene = director.runningScene()) {
            for (const auto& child : scene->children()) {
                // typeid finds the object's run-time class through a reference to the node;
                // applied to a pointer it would give the pointer's type.
                const engine::Node& node = *child;
                names.push_back(unqualifiedClassName(typeid(node)));
            }
        }
        return names;
    });
}

} // namespace hosts
