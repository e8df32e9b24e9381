// The district-heating fault filter dialog: all faults, a fixed range of
// report times or a window of recent months. It edits the per-user settings
// only; the district-heating database layer applies them when it reads the
// fault list.
#pragma once

#include "sektor/csektorstoerungsfilter.h"

class CFWStoerungsfilter : public CSektorStoerungsfilter {
    Q_OBJECT
public:
    // The name is not used; the caller shows the dialog.
    CFWStoerungsfilter(QWidget* eltern, const QString& name = QString());
    ~CFWStoerungsfilter() override;

    // True when the filter restricts nothing ("Filter aktiv" no or
    // "Auswahlart" 0).
    static bool ist_inaktiv();

protected:
    bool lies_aktiv() const override;
    unsigned int lies_auswahlart() const override;
    unsigned int lies_monate() const override;
    bool lies_zukuenftige() const override;
    QDateTime lies_von() const override;
    QDateTime lies_bis() const override;
    void schreibe_aktiv(bool aktiv) override;
    void schreibe(unsigned int art, unsigned int monate, bool zukuenftige, const CZeitVDN& von,
                  const CZeitVDN& bis) override;
    void datenabgleich() override;
    void filterstatus() override;
};
