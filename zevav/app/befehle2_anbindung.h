// The dialogs and windows of later layers that the fault, network, list
// and reconciliation commands of the electricity module run. Each layer
// registers its part at start-up; an empty entry means the dialog is absent
// and the command says so.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/model/cschluessel.h"

#include <functional>
#include <memory>

class CGGDatensatzBasis;
class CStandort;
class CStoerung;
class QMdiArea;
class QWidget;

// What a new-fault dialog hands back: its result (1 accepted with the
// fault dialog, non-zero with the report dialog), the fault it built (the
// caller owns it) and the state of its control-system box.
struct SNeueStoerungWahl {
    int ergebnis = 0;
    CStoerung* stoerung = nullptr;
    bool leitsystem = false;
};

// The new-network dialog: its result, the key entered, the site chosen
// and, with sites or regions in use, the network number it composed.
struct SNeuesNetzWahl {
    int ergebnis = 0;
    CSchluessel schluessel;
    CStandort* standort = nullptr;
    CQString netz_nr_zusammengesetzt;
};

struct SDatenbefehlAnbindung {
    // The new-fault dialog (modal).
    std::function<SNeueStoerungWahl(QWidget* eltern)> neue_stoerung;
    // Customer version 27: the new-report dialog ("NeueMeldung", modal).
    std::function<SNeueStoerungWahl(QWidget* eltern)> neue_meldung;
    // The new-fault dialog prepared as a copy of the fault.
    std::function<SNeueStoerungWahl(QWidget* eltern, CStoerung& quelle)> kopiere_stoerung;
    // Customer version 3: the control-system takeover dialog run with the
    // fault; its result.
    std::function<int(QWidget* eltern, CStoerung& stoerung)> leitsystem_uebernahme;
    // The later takeover of control-system data into a fault (reports its
    // own outcome).
    std::function<void(CStoerung& stoerung)> uebernimm_leitsystemdaten;

    // The new-network dialog preset with the key.
    std::function<SNeuesNetzWahl(QWidget* eltern, const CSchluessel& vorgabe)> neues_netz;
    // The new virtual-network dialog: its result and the record.
    std::function<int(QWidget* eltern, std::shared_ptr<CGGDatensatzBasis>& netz)> neues_virtuelles_netz;

    // Copies the networks of the year before into a report year the user
    // chooses (reports its own outcome).
    std::function<void(QWidget* eltern)> kopiere_netze;

    // The check dialog run modally with the job kind (0, 2, 4).
    std::function<void(QWidget* eltern, int art)> pruefbericht;

    // A fault-list window of the list mode in the MDI area, not yet shown,
    // and its show (maximised or normal as the area is).
    std::function<QWidget*(QMdiArea* mdi, int modus)> erzeuge_stoerungsliste;
    std::function<void(QWidget* liste)> zeige_stoerungsliste;
    // The default configurations of the fault list and the fault search.
    std::function<CQString()> standard_konfiguration_stoerungsliste;
    std::function<CQString()> standard_konfiguration_stoerungssuche;
    // Starts the fault-list evaluation from the configuration text, with
    // the evaluation kind, selection text, number field and mode set.
    struct SListenauswertung {
        CQString konfiguration;
        int auswertungsart = 1;
        CQString auswahl;
        int zahlenfeld = 20;
        bool eigene_auswahl = false;
        int modus = 1;
        CQString titel;
        bool start1 = false;
        bool start2 = false;
    };
    std::function<void(const SListenauswertung& auswertung)> starte_listenauswertung;
};

SDatenbefehlAnbindung& gib_datenbefehl_anbindung();

// The youngest report year of the loaded networks (0 without any), and the
// entry year: "/Privat/Erfassungsjahr", or that youngest year when
// "/Privat/verwende_juengstes_jahr" is set.
unsigned gib_juengstes_netzjahr();
unsigned gib_erfassungsjahr_vorgabe();

// An information box over the main widget with one button "&Ok".
void zeige_ok_hinweis(const CQString& titel, const CQString& text);
// A question box over the main widget with "Ja" (default) and "Nein"
// (Escape); true for "Ja".
bool frage_ja_nein(const CQString& titel, const CQString& text);
