#pragma once
// A converter's mapping as the road calls it: one mapping object with the two entry points, and what
// the road reads back from it. The road makes one for the run and a fresh one for each unit of the
// failing-unit search, so that no unit is mapped on what another left behind.

#include <memory>
#include <string>
#include <string_view>

namespace quorix::text {
class CTextNode;
}
namespace platform::dom {
class Node;
}

class MappingRun {
  public:
    virtual ~MappingRun() = default;

    // The mapping's entry points: the header document's tree, or a group's, under a new root element.
    virtual void MapHeader(quorix::text::CTextNode* input, platform::dom::Node* root) = 0;
    virtual void MapBodyGroup(quorix::text::CTextNode* input, platform::dom::Node* root) = 0;

    // The label of the record the mapping was at last, which the failure reports print.
    virtual std::string_view RecordLabel() const = 0;
    // After the header mapping: the destination's xml-stylesheet line, or empty for none.
    virtual std::string StylesheetLine() const = 0;
};

// The entry points of a converter whose mapping object is Object (which holds `recordLabel`).
template <class Object>
struct MappingEntryPoints {
    void (*mapHeader)(quorix::text::CTextNode* input, Object& object, platform::dom::Node* root);
    void (*mapBodyGroup)(quorix::text::CTextNode* input, Object& object, platform::dom::Node* root);
    std::string (*stylesheetLine)(const Object& object);  // null: the converter writes none
};

template <class Object>
class MappingOf final : public MappingRun {
  public:
    // entry outlives the object: the converter's static table.
    explicit MappingOf(const MappingEntryPoints<Object>& entry) : entry_(entry) {}

    void MapHeader(quorix::text::CTextNode* input, platform::dom::Node* root) override {
        entry_.mapHeader(input, object_, root);
    }
    void MapBodyGroup(quorix::text::CTextNode* input, platform::dom::Node* root) override {
        entry_.mapBodyGroup(input, object_, root);
    }
    std::string_view RecordLabel() const override { return object_.recordLabel; }
    std::string StylesheetLine() const override {
        return entry_.stylesheetLine != nullptr ? entry_.stylesheetLine(object_) : std::string();
    }

  private:
    const MappingEntryPoints<Object>& entry_;
    Object object_;
};

// The `newMapping` of a converter: a fresh mapping object on its entry points.
template <class Object, const MappingEntryPoints<Object>& entry>
std::unique_ptr<MappingRun> NewMapping() {
    return std::make_unique<MappingOf<Object>>(entry);
}
