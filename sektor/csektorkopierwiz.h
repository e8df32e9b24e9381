// The report wizard through which a sector module asks for the report year
// into which the networks of the previous year are copied: the wizard of
// the kinds of one sector, of which one kind asks for that year on a single
// page with the year spin box. It copies nothing itself; the module reads
// the year after acceptance.
#pragma once

#include "evaluations/reports/ccmeldungwiz.h"

#include <functional>
#include <set>

// What differs between the sectors.
struct SSektorKopierWizArt {
    int art_min = 0;
    int art_max = 0;
    int art_kopieren = 0;
    // The class named in the log line of a kind outside the range.
    CQString klasse;
    CQString titel;
    CQString hinweis;
    // The report years of the networks in memory; when set, an empty set
    // warns "Es sind keine Berichtjahre vorhanden" and the wizard is not
    // ready.
    std::function<std::set<int>()> jahre;
};

class CSektorKopierWiz : public CCMeldungWiz {
    Q_OBJECT
public:
    CSektorKopierWiz(QWidget* eltern, Qt::WindowFlags flags, int art, const SSektorKopierWizArt& sparte);
    ~CSektorKopierWiz() override;

    bool ist_bereit() const { return !fabbruch; }

protected:
    void jahr_geaendert() override;
    void seite_gezeigt(int seite) override;

private:
    bool bereite_seiten_vor();
    SSektorKopierWizArt fsparte;
};
