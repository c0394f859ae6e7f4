#pragma once

// The drawing helpers of the resource pack, one header for each kind. Every helper draws in
// the current user space of `cr`.

#include "tools/assetgen/Buttons.h"
#include "tools/assetgen/Colour.h"
#include "tools/assetgen/Felt.h"
#include "tools/assetgen/Panel.h"
#include "tools/assetgen/Paths.h"
#include "tools/assetgen/Shadows.h"
#include "tools/assetgen/Text.h"
