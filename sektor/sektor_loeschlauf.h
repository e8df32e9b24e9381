// The deletion of the marked rows of a sector's fault list: the result
// window calls with minus the number of marked rows, then once per marked
// row, then with -1. The first call asks, each row call deletes one fault
// (refused without write right or while it is being edited), the last call
// refreshes the fault tree and reports the refusals.
#pragma once

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"

#include <functional>

// What the run calls; the sectors give the program's defaults, tests their
// own.
template <class Stoerung>
struct SSektorLoeschdienste {
    std::function<bool(const CQString& text)> frage;  // "Ja" gives true
    std::function<void(Stoerung*)> schliesse_formular;
    std::function<bool(Stoerung*)> loesche;
    std::function<void()> baue_baum;
    std::function<void(const CQString& text)> melde_fehler;
    std::function<void()> signalton;
};

// The sector's texts: frage with %1 the number of rows, the others with %1
// the fault's name, fehler with %1 the number of refusals.
struct SSektorLoeschtexte {
    CQString frage;
    CQString ohne_recht;
    CQString gesperrt;
    CQString status;
    CQString fehler;
};

// The fault of a row and what the run asks of it.
template <class Stoerung>
struct SSektorLoeschzugriff {
    std::function<Stoerung*(int zeile)> finde;
    std::function<CQString(const Stoerung&)> name;
    std::function<bool(const Stoerung&)> darf_schreiben;
    std::function<bool(const Stoerung&)> wird_bearbeitet;
};

template <class Stoerung>
class CSektorLoeschlauf {
public:
    // 0 idle, 1 deleting, 2 declined.
    int status = 0;
    unsigned int fehler = 0;

    void schritt(int zeile, const SSektorLoeschdienste<Stoerung>& d, const SSektorLoeschtexte& t,
                 const SSektorLoeschzugriff<Stoerung>& z)
    {
        if (zeile < 0) {
            if (status == 0) {
                if (d.frage && d.frage(CQString(QString(t.frage).arg(-zeile)))) {
                    status = 1;
                    fehler = 0;
                    setze_wartecursor(true);
                } else {
                    status = 2;
                }
                return;
            }
            const bool war_loeschen = status == 1;
            status = 0;
            if (war_loeschen && d.baue_baum) d.baue_baum();
            setze_wartecursor(false);
            zeige_statusmeldung(CQString(), 99999999);
            if (war_loeschen && fehler >= 1) {
                zeige_protokollfenster();
                if (d.melde_fehler) d.melde_fehler(CQString(QString(t.fehler).arg(fehler)));
            }
            return;
        }
        if (status != 1) return;
        Stoerung* stoerung = z.finde ? z.finde(zeile) : nullptr;
        if (!stoerung) {
            if (d.signalton) d.signalton();
            return;
        }
        const QString name = z.name(*stoerung);
        if (!z.darf_schreiben(*stoerung)) {
            CQCat::gib_instanz()->warn(CQString(QString(t.ohne_recht).arg(name)));
            ++fehler;
            return;
        }
        if (z.wird_bearbeitet(*stoerung)) {
            CQCat::gib_instanz()->error(CQString(QString(t.gesperrt).arg(name)));
            ++fehler;
            return;
        }
        zeige_statusmeldung(CQString(QString(t.status).arg(name)), 99999999);
        if (d.schliesse_formular) d.schliesse_formular(stoerung);
        if (d.loesche) d.loesche(stoerung);
    }
};
