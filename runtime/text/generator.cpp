/*
 * Builds the tree downward from currentNode: opening a node makes it current, closing one moves
 * back up to a parent, and the null node stands for having no position yet. Nodes are registered
 * as they are created, so the destructor takes things apart in order: the tree is released, the
 * children are destroyed, and the input texts go last, since field values may be views into them.
 */
#include "runtime/text/generator.h"

#include <functional>

#include "runtime/text/input_decoding.h"
#include "runtime/text/node_registry.h"

namespace quorix::text {

CGenerator::CGenerator() : currentNode(CNullTextNode::Instance()) {
    // The registry must outlive every generator, also one with static storage.
    NodeRegistry();
    arena = &nodeArena_;
}

CGenerator::~CGenerator() {
    TextNodeRegistry& registry = NodeRegistry();
    // A current node that is no longer registered went with an earlier clean-up: nothing to walk.
    if (registry.Contains(currentNode)) {
        // Released from the root, since parsing may stop with the current node deep in the tree.
        currentNode = currentNode->GetRoot();
        ReleaseNode(currentNode, registry);
    }
    // The children live in the arena, which ends before the node part does.
    DestroyChildren();
    GiveBackInputs();
}

void CGenerator::GiveBackInputs() {
    for (std::u16string& input : inputs_) trel::GiveBackDecodedStorage(std::move(input));
    inputs_.clear();
}

CTextNode* CGenerator::OpenNode(std::u16string_view name, int32_t kind) {
    TextNodeRegistry& registry = NodeRegistry();
    CTextNode* node;
    if (currentNode->IsNull()) {
        node = CreateRootNode(registry, &nodeArena_);
        node->SetName(name);
        node->SetKind(kind);
        GetChildren().Add(node);
    } else {
        node = CreateChildNode(registry, currentNode, name);
        node->SetKind(kind);
    }
    currentNode = node;
    return node;
}

std::u16string_view CGenerator::KeepInput(std::u16string&& text) {
    inputs_.push_back(std::move(text));
    return inputs_.back();
}

bool CGenerator::Keeps(std::u16string_view text) const {
    for (const std::u16string& input : inputs_) {
        // std::less_equal orders pointers into different strings too, which the built-in
        // comparison leaves unspecified.
        const std::less_equal<const char16_t*> atOrBefore;
        if (atOrBefore(input.data(), text.data()) &&
            atOrBefore(text.data() + text.size(), input.data() + input.size()))
            return true;
    }
    return false;
}

CTextNode* CGenerator::FindOpen(std::u16string_view name) {
    CTextNode* node = currentNode;
    while (!node->IsNull()) {
        if (node->GetName() == name) return node;
        node = node->GetParent();
    }
    return node;
}

void CGenerator::CloseNode(std::u16string_view name) {
    CTextNode* found = name.empty() ? currentNode : FindOpen(name);
    if (found->IsNull()) return;
    CTextNode* up = found->GetParent();
    // With C current below B below root A, closing B makes A current; closing A then leaves A
    // current.
    currentNode = up->IsNull() ? found : up;
}

}  // namespace quorix::text
