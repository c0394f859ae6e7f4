#pragma once

#include "engine/base/RefCounted.h"

#include <string>

// A text carried as an operation's tag: the snapshot of a table.
class TextTag : public engine::RefCounted {
public:
    explicit TextTag(std::string text) : text(std::move(text)) {}
    const std::string text;
};
