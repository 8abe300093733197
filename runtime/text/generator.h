#pragma once
// The tree builder of a text document. It is itself a node: its children are the root nodes opened at
// the top (one per parse), and it owns the whole parsed tree, which lives in its arena. The commands
// open group nodes under the current node and store field nodes there.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text/node_arena.h"
#include "runtime/text/text_node.h"

namespace quorix::text {

class CGenerator : public CTextNode {
  public:
    CGenerator();
    // Releases the parsed tree (every node unregistered), then the arena.
    ~CGenerator() override;

    // Creates a group node under the current node (a root node when there is none) and makes it
    // current. A root node keeps kind 4.
    CTextNode* OpenNode(std::u16string_view name, int32_t kind);
    // The current node when it bears the name, else its nearest ancestor that does; the null node
    // when there is none.
    CTextNode* FindOpen(std::u16string_view name);
    // Returns to the parent of the node that FindOpen finds (of the current node for an empty name);
    // a root node stays current, and a name that is not open changes nothing.
    void CloseNode(std::u16string_view name);

    // Keeps a text to parse for as long as the tree lives, so that field values can be views into it
    // instead of copies; gives the kept text.
    std::u16string_view KeepInput(std::u16string&& text);
    // True when the text lies within one the generator keeps.
    bool Keeps(std::u16string_view text) const;
    // The texts kept, in the order given.
    const std::vector<std::u16string>& Inputs() const { return inputs_; }
    // Gives the texts kept back for the next decoding on this thread (see GiveBackDecodedStorage): the
    // tree's values then lie in text that is gone, and ending the tree is all that may follow.
    void GiveBackInputs();

    CTextNode* currentNode;

  private:
    NodeArena nodeArena_;
    std::vector<std::u16string> inputs_;
};

}  // namespace quorix::text
