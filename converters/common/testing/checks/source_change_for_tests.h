#pragma once
// Tests only: a source that changes while the road reads it. The change is made from inside the run, at a
// fixed step, so that its moment does not depend on timing: once the source is prepared (the destination
// not opened yet), as the header is mapped (the body not read yet) or as the first chunk of the body is
// mapped (the body's reading begun). In the
// one-thread run and in a run of default parallelism with small chunks alike, the run then stops with
// "<source>: the source changed during the conversion" and exit 1, and never prints its closing line.
//
//   TEST(PadronSourceChange, StopsTheRun) { source_change::Check(PadronConverter(), kSample); }

#include <functional>
#include <string>
#include <vector>

#include "converters/common/road/description/converter_description.h"
#include "converters/common/testing/road_agreement_for_tests.h"

namespace source_change {

enum class When { SourcePrepared, Header, FirstChunk };

// The one-thread run and a free run of small chunks.
std::vector<road_agreement::RoadRun> BothRoads();

// Runs `source` with `change` made in the run's folder at `when`, on both roads.
std::vector<road_agreement::Outcome> RunWithChange(const ConverterDescription& converter,
                                                   const std::string& source, When when,
                                                   const std::function<void()>& change);

// Runs `source` with `edit` applied to the run's "src.txt" at `when`, on both roads.
std::vector<road_agreement::Outcome> RunChanged(const ConverterDescription& converter,
                                                const std::string& source, When when,
                                                const std::function<void(std::string& bytes)>& edit);

std::string Narrow(const std::u16string& text);

// The source with its records one after another, without line breaks: the run reads the multi-line
// fix-up's copy of it, and the source itself must stay as it was copied.
std::string WithoutLineBreaks(const std::string& source);

// The source with its body (the lines between its first and its last) repeated `times` times: a body
// of many groups, whose reading has only begun as its first chunk is mapped.
std::string RepeatedBody(const std::string& source, int times);

// Every change stops both roads with the message, on the source and on its records without line
// breaks; either unchanged converts on both.
void Check(const ConverterDescription& converter, const std::string& source);

// The same on the source as given.
void CheckOne(const ConverterDescription& converter, const std::string& source);

}  // namespace source_change
