/*
 * Adds the toolkit's canvases, layouts, graphics, effects and controls to the given type registry
 * in one call. A component missing from these lists is not added by it.
 */
#include "engine/ui/ToolkitTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace vx {

void RegisterToolkitTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, Mask, UiRect, RowLayout, ColumnLayout, GridLayout>();
    types.Add<Image, TextureImage, Text, GradientEffect, ShineEffect>();
    types.Add<Button, Slider, TextInput, ScrollView, RecyclingList>();
}

} // namespace vx
