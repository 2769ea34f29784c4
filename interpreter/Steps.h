#pragma once
// The abscissas of a walk or a plot as the program takes them: x = start,
// start + step, start + 2·step, ... each the previous one plus the step in
// double precision (so the accumulated rounding is part of the sequence),
// while x has not passed the end (x <= end going up, x >= end going down).

namespace eqn {

class Steps {
public:
    Steps(double start, double end, double step) : x_(start), end_(end), step_(step) {}

    bool running() const { return step_ < 0 ? x_ >= end_ : x_ <= end_; }
    double x() const { return x_; }
    void advance() { x_ += step_; }
    double step() const { return step_; }

private:
    double x_, end_, step_;
};

}  // namespace eqn
