#pragma once
// Everything in Platform/ is declared in namespace Platform. The display tree is the
// vocabulary of every view, so its names are brought into the global scope here as well;
// every other Platform name is written with its prefix (Platform::HttpClient). A header
// that only points at display types includes this one instead of forward-declaring them.
namespace Platform {
class Clip;
class ClipLibrary;
class InputField;
class PictureClip;
class ShapeList;
class Stage;
class Stroke;
class TextField;
class Tween;
struct PointerEvent;
enum class Pointer;
} // namespace Platform

using Platform::Clip;
using Platform::ClipLibrary;
using Platform::InputField;
using Platform::PictureClip;
using Platform::Pointer;
using Platform::PointerEvent;
using Platform::ShapeList;
using Platform::Stage;
using Platform::Stroke;
using Platform::TextField;
using Platform::Tween;
