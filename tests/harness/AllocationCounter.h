// Counts calls of the global operator new between its construction and
// Count(), to show that a code path allocates nothing. The counting
// replacement of operator new is ReplaceGlobalNew.h, included by exactly one
// source file of each test program that uses this counter.
#pragma once

namespace TestSupport {

long AllocationsSoFar();

class AllocationCounter {
public:
    long Count() const { return AllocationsSoFar() - _start; }

private:
    long _start = AllocationsSoFar();
};

}  // namespace TestSupport
