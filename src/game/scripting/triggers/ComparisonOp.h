#pragma once

namespace gatewake {

/// How a condition compares a measured amount with the amount its designer set.
enum class ComparisonOp : int {
    Greater = 0,
    LessThan = 1,
    GreaterOrEqual = 2,
    LessThanOrEqual = 3,
};

/// Whether `measured` stands to `wanted` as `op` says.
template <class T>
bool Compare(ComparisonOp op, T measured, T wanted) {
    switch (op) {
    case ComparisonOp::Greater:
        return measured > wanted;
    case ComparisonOp::LessThan:
        return measured < wanted;
    case ComparisonOp::GreaterOrEqual:
        return measured >= wanted;
    case ComparisonOp::LessThanOrEqual:
        return measured <= wanted;
    }
    return false;
}

} // namespace gatewake
