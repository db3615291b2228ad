/*
 * Lets a caller register the toolkit's types without including their headers.
 */
#pragma once

namespace vx {

class TypeRegistry;

void RegisterToolkitTypes(TypeRegistry& types);

} // namespace vx
