/*
 * Ties a layer's touch registration to its time in the running scene, and its size to the
 * window's. setTouchEnabled records the wish and acts at once only on a running layer; otherwise
 * onEnter registers it. Exit and destruction both unregister through the current Director.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

namespace {
// The two delegate bases are separate subobjects, and an override may have registered as either,
// so both are removed.
void unregister(Layer* layer) {
    if (Director* director = Director::current()) {
        TouchDispatcher& touches = director->touchDispatcher();
        touches.remove(static_cast<TargetedTouchDelegate*>(layer));
        touches.remove(static_cast<StandardTouchDelegate*>(layer));
    }
}
} // namespace

Layer::Layer() {
    // The position places the lower-left corner, while scale and rotation still turn about the
    // centre.
    setIgnoresAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    if (Director* director = Director::current()) {
        setContentSize(director->winSize());
    }
}

Layer::~Layer() {
    unregister(this);
}

void Layer::windowResized(Size previous) {
    fitToWindow(previous);
    Node::windowResized(previous);
}

void Layer::fitToWindow(Size previous) {
    Director* director = Director::current();
    // Only a layer that exactly filled the old window follows it; a size set by hand is kept.
    if (director && contentSize() == previous) {
        setContentSize(director->winSize());
    }
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    if (!isRunning()) {
        return;
    }
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregister(this);
    }
}

void Layer::registerWithTouchDispatcher() {
    if (Director* director = Director::current()) {
        director->touchDispatcher().addStandard(this, this, 0);
    }
}

void Layer::onEnter() {
    if (touchEnabled_) {
        registerWithTouchDispatcher();
    }
    Node::onEnter();
}

void Layer::onExit() {
    // Always: an override of onEnter may have registered without enabling touches.
    unregister(this);
    Node::onExit();
}

} // namespace engine
