// `mov`: the movement block of every `bij`, whose one leaf is the fixed movement type "I".

#include "converters/common/mapping/values/constant_leaf.h"
#include "converters/duvaru/mapping/duvaru_tables.h"

namespace duvaru {

using namespace quorix::mapping;

const Step& Mov() {
    static const Step step = [] { return ElementBuilder(out(u"mov"), {ConstantLeaf(out(u"tmov"), u"I")}); }();
    return step;
}

}  // namespace duvaru
