// The water fault filter dialog "Störungsauswahlfilter": all faults, a fixed
// range of report times or a window of recent months. It edits the per-user
// settings only; the water database layer applies them to the fault list.
#pragma once

#include "sektor/csektorstoerungsfilter.h"

class CWasserStoerungsfilter : public CSektorStoerungsfilter {
    Q_OBJECT
public:
    // The name is not used; the caller shows the dialog.
    CWasserStoerungsfilter(QWidget* eltern, const QString& name = QString());
    ~CWasserStoerungsfilter() override;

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
