#pragma once
// How the examples window hands an example to a page: as plain data, the
// texts of named boxes and the options to check, which the page writes into
// its own controls as the user would. The examples window knows only this
// interface, never a page's class; the framework knows no page's controls.

#include <QString>

#include <utility>
#include <vector>

namespace kit {

struct Example {
    // Text boxes (QLineEdit) by object name, each with its new text, in order.
    std::vector<std::pair<QString, QString>> texts;
    // Options (radio buttons, check boxes) by object name, checked in order
    // after the texts are written.
    std::vector<QString> checked;
};

class ExampleTarget {
public:
    virtual ~ExampleTarget() = default;
    // Writes the example into the page's controls; a name the page does not
    // have is passed over.
    virtual void takeExample(const Example& example) = 0;
};

}  // namespace kit
