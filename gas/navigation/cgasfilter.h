// The gas fault filter dialog: all faults, a fixed range of report times or
// a window reaching back a number of months. It only edits the per-user
// settings; the gas database layer applies them when it loads the faults.
#pragma once

#include "sektor/csektorstoerungsfilter.h"

#include <string>

class CGasStoerungsfilter : public CSektorStoerungsfilter {
    Q_OBJECT
public:
    // Modeless, a window of its own under eltern; the name is not used.
    CGasStoerungsfilter(QWidget* eltern, const char* name);
    ~CGasStoerungsfilter() override;

    // ---- the settings
    // No time restriction: the master switch is off or the mode is 0.
    static bool ist_ungefiltert();
    static bool gib_filter_aktiv();
    static void setze_filter_aktiv(bool aktiv);
    static void setze_auswahlart(unsigned int art);
    static void setze_monate(unsigned int monate);
    static void setze_zukuenftige_stoerungen(bool zukuenftige);
    static void setze_zeitbereich_von(const std::string& text);
    static void setze_zeitbereich_bis(const std::string& text);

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
