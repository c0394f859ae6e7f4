#pragma once

// A settings store in front of another that notes which keys reach the file together: each
// set outside a batch is a write of its own, each outermost batch one write of all its keys.
// Installed for its lifetime in place of the store it wraps.

#include "engine/storage/SettingsStore.h"

#include <set>
#include <string>
#include <vector>

namespace testing_world {

class CommitRecorder : public engine::SettingsStore {
public:
    explicit CommitRecorder(engine::SettingsStore& inner) : inner_(inner) { install(this); }
    ~CommitRecorder() override { install(&inner_); }

    // The keys of each write, in order.
    std::vector<std::set<std::string>> writes;

    int getInt(const std::string& key, int d) const override { return inner_.getInt(key, d); }
    bool getBool(const std::string& key, bool d) const override { return inner_.getBool(key, d); }
    std::string getString(const std::string& key, const std::string& d) const override {
        return inner_.getString(key, d);
    }
    bool contains(const std::string& key) const override { return inner_.contains(key); }
    void setInt(const std::string& key, int value) override {
        inner_.setInt(key, value);
        noted(key);
    }
    void setBool(const std::string& key, bool value) override {
        inner_.setBool(key, value);
        noted(key);
    }
    void setString(const std::string& key, const std::string& value) override {
        inner_.setString(key, value);
        noted(key);
    }
    bool flush() override { return inner_.flush(); }
    std::set<std::string> notDurableKeys() const override { return inner_.notDurableKeys(); }
    void beginBatch() override {
        ++depth_;
        inner_.beginBatch();
    }
    bool commitBatch() override {
        if (--depth_ == 0 && !batch_.empty()) {
            writes.push_back(std::move(batch_));
            batch_.clear();
        }
        return inner_.commitBatch();
    }

private:
    void noted(const std::string& key) {
        if (depth_ > 0) {
            batch_.insert(key);
        } else {
            writes.push_back({key});
        }
    }

    engine::SettingsStore& inner_;
    int depth_ = 0;
    std::set<std::string> batch_;
};

} // namespace testing_world
