// Small object of the customer code that carries a text label.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "zevav/model/cstoerung.h"

class QLabel;

class CSSInterface : public CObjekt, public CSendestatusAnzeige {
public:
    ORV_KLASSE

    // The label is not owned.
    explicit CSSInterface(QLabel* label);
    ~CSSInterface() override;

    QLabel* gib_label() const { return flabel; }
    // Writes nothing.
    void ausgabe(std::ostream& os) const override;
    // Shows a send status in the label.
    void zeige_sendestatus(const CQString& text) override;

private:
    QLabel* flabel;
};
