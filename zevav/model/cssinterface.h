// Small object of the customer code that carries a text label.
#pragma once

#include "foundation/steuer/cobjekt.h"

class QLabel;

class CSSInterface : public CObjekt {
public:
    ORV_KLASSE

    // The label is not owned.
    explicit CSSInterface(QLabel* label);
    ~CSSInterface() override;

    QLabel* gib_label() const { return flabel; }
    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

private:
    QLabel* flabel;
};
