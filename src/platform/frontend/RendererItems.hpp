#pragma once
// The renderer's per-frame lists (private to the renderer's sources).
#include "platform/frontend/Renderer.hpp"

namespace platform::frontend {

struct Renderer::WorldItem {
    enum Kind { Sprite, Text } kind;
    float z;
    int order;
    int sequence;
    ObjectRef object;
    SlotId component;
};

struct Renderer::UiItem {
    /// Shield: the screen-wide touch area of a modal image, drawn as nothing.
    enum Kind { Picture, ButtonFace, FieldBox, Label, Shield } kind;
    int order;
    int sequence;
    Rect rect;
    ObjectRef object;
    SlotId component;
    /// The button on the same object, if any: its state changes this item's look.
    SlotId button;
    /// Whether the object lays out a button, field or image that the label sits in.
    bool insideWidget = false;
    Hit hit;
};

}  // namespace platform::frontend
