#pragma once
// The mapping as data: every output element of a converter is one Step, an instance of one of a few
// families. A Step is a handle to an immutable node; each family is one node class with its own typed
// payload (mapping_steps.h lists the families and builds their instances). A converter's table is built
// once, on its first use in a run (each is a function-local static), and never changes afterwards.

#include <cstdint>
#include <memory>
#include <utility>

namespace quorix {
struct MemberInfo;
}
namespace quorix::text {
class CTextNode;
}
namespace platform::dom {
class Node;
}

namespace quorix::mapping {

class MappingState;
class TableCheck;

// An output element: its member row and, for an element with text, its type's content member.
struct Element {
    const MemberInfo* member = nullptr;
    const MemberInfo* content = nullptr;
};

// Index of a current-record slot, an existence flag or a kept text in the converter's mapping state.
using RecordSlot = int32_t;
using FlagSlot = int32_t;
using TextTarget = int32_t;
inline constexpr int32_t kNoSlot = -1;

// One family's behaviour. Run carries out the instance on an input node under a parent element;
// Check reports what is malformed in the instance (and goes on into the steps it holds).
class StepNode {
  public:
    StepNode() = default;
    StepNode(const StepNode&) = delete;
    StepNode& operator=(const StepNode&) = delete;
    virtual ~StepNode() = default;

    virtual void Run(text::CTextNode* input, MappingState& state, platform::dom::Node* parent) const = 0;
    virtual void Check(TableCheck& check) const = 0;
};

class Step {
  public:
    explicit Step(std::shared_ptr<const StepNode> node) : node_(std::move(node)) {}

    void Run(text::CTextNode* input, MappingState& state, platform::dom::Node* parent) const {
        node_->Run(input, state, parent);
    }
    const StepNode& Node() const { return *node_; }

  private:
    std::shared_ptr<const StepNode> node_;
};

template <class Family, class... Args>
Step MakeStep(Args&&... args) {
    return Step(std::make_shared<const Family>(std::forward<Args>(args)...));
}

}  // namespace quorix::mapping
