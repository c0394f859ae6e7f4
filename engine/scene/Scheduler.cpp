#include "engine/scene/Scheduler.h"

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTasks.h"

#include <algorithm>
#include <limits>

namespace engine {

Scheduler::~Scheduler() {
    for (Node* node : nodes_) {
        if (node) {
            node->scheduler_ = nullptr;
        }
    }
}

void Scheduler::attach(Node* node) {
    nodes_.push_back(node);
}

void Scheduler::detach(Node* node) {
    auto it = std::find(nodes_.begin(), nodes_.end(), node);
    if (it == nodes_.end()) {
        return;
    }
    if (updating_) {
        *it = nullptr; // dropped by compact() once the walk is over
    } else {
        nodes_.erase(it);
    }
}

std::size_t Scheduler::attachedNodeCount() const {
    return static_cast<std::size_t>(
        std::count_if(nodes_.begin(), nodes_.end(), [](const Node* n) { return n != nullptr; }));
}

double Scheduler::secondsUntilDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const Node* node : nodes_) {
        if (node && node->scheduler_ == this && node->tasks_) {
            due = std::min(due, node->tasks_->secondsUntilDue(frameInterval_));
        }
    }
    return due;
}

void Scheduler::update(double dt) {
    if (updating_) {
        return; // an update from inside a callback would walk the same lists twice
    }
    updating_ = true;
    ++serial_;
    nodeScratch_.clear();
    for (Node* node : nodes_) {
        nodeScratch_.emplace_back(node);
    }
    float actionDt = static_cast<float>(dt);
    for (const RefPtr<Node>& node : nodeScratch_) {
        if (node && node->scheduler_ == this && node->tasks_) {
            node->tasks_->stepActions(actionDt, serial_, actionScratch_);
        }
    }
    for (const RefPtr<Node>& node : nodeScratch_) {
        if (node && node->scheduler_ == this && node->tasks_) {
            node->tasks_->fireTimers(dt, frameInterval_, serial_, timerScratch_);
        }
    }
    updating_ = false;
    compact();
    // Released last: dropping the final reference to a node runs its destructor, which
    // detaches it from nodes_ (never from this list).
    nodeScratch_.clear();
}

void Scheduler::compact() {
    std::erase_if(nodes_, [](Node* n) {
        if (!n) {
            return true;
        }
        if (!n->tasks_ || n->tasks_->empty()) {
            n->scheduler_ = nullptr; // attached again when it gets something to advance
            return true;
        }
        return false;
    });
}

} // namespace engine
