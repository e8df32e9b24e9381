// What the module's import, export and evaluation commands take from the
// database layer and the shell beyond SMenueDienste: the connection guard,
// the open-file dialog and the binary imports. Each member starts as the
// real operation; a test may replace one and restores all by
// setze_befehlsdienste({}).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CQStringSteuer;
class CSchaden;
class QObject;
class CStoerung;
class QWidget;

// The choices of the VUV survey wizard and what the sheet writer gets.
struct SVuvAuftrag {
    unsigned jahr = 0;
    bool nur_rae = false;
    CQString evu;  // first blank-separated word of the chosen operator entry
    CQString datei;
    CQString vorlage;
    CQString vuv_nummer;
    int excelschnittstelle = 0;
};

struct SBefehlsDienste {
    // True when the electricity data need no database or it is connected;
    // otherwise it has shown its own information box.
    std::function<bool()> pruefe_datenbank;
    // Open-file dialog starting in and remembering the file of the
    // variable; empty when cancelled.
    std::function<QString(QWidget* eltern, CQStringSteuer* verzeichnis, const QString& filter,
                          const QString& titel)>
        waehle_datei_lesen;
    // The binary imports; each runs modally in its own import dialog.
    std::function<void(const CQString& datei)> netzimport_binaer;
    std::function<void(const CQString& datei)> stoerungsimport_binaer;
    // The structure import from Excel.
    std::function<void(const CQString& datei)> strukturimport_excel;

    // Services of later layers; empty while absent.
    // Removes the damage's number from the fault's locations (stored ones
    // in the database too); an error text, empty on success.
    std::function<CQString(CStoerung* stoerung, CSchaden* schaden)> entferne_schadennummer;
    // The identification text of a damage.
    std::function<CQString(CSchaden* schaden)> gib_schadenkennung;
    // Selects the damage of the form in the dock's damage tree (all other
    // items deselected); false when the form shows none.
    std::function<bool(QWidget* form)> waehle_schaden_im_dock;

    // Evaluations. The DISQUAL wizard and its result table (key figures
    // computed); null when the set-up failed or the wizard was cancelled.
    std::function<QWidget*(QWidget* eltern)> fuehre_disqual_aus;
    // The reliability key figures (file asked for, job run).
    std::function<void(QWidget* eltern)> fuehre_zuverlaessigkeit_aus;
    // The generic evaluation object (with the given parent) and its start;
    // false from the start: the object goes at once.
    std::function<QObject*(QObject* eltern)> erzeuge_auswertungen;
    std::function<bool(QObject* auswertungen)> starte_auswertungen;
    // A daily report widget of the given name.
    std::function<QWidget*(QWidget* eltern, const QString& name)> erzeuge_tagesbericht;
    // The concession wizard and the report of each chosen network.
    std::function<void(QWidget* eltern)> fuehre_konzession_aus;
    // Parses the evaluation definition, sets its type and starts it with
    // the selection "Alle", shown, first start set and the second start
    // flag; false when the text does not parse.
    std::function<bool(const CQString& definition, int typ, bool zweiter_start)> starte_bna_auswertung;
    // Runs the configurations of the file as automatic evaluations.
    std::function<void(int modus, const QString& name, const QString& datei)> fuehre_batch_auswertungen_aus;
    // The VUV survey wizard (kind 0, "CdEcgWiz"): false when cancelled, else
    // year, RAE flag, operator and file set.
    std::function<bool(QWidget* eltern, SVuvAuftrag& auftrag)> fuehre_vuv_assistent_aus;
    // Writes the survey sheets; the report text (HTML paragraphs), empty
    // when there is nothing to report. May throw CFehlerBasis.
    std::function<CQString(const SVuvAuftrag& auftrag)> schreibe_vuv_blaetter;
    // The report viewer "Bericht" with the page "pruefbericht" and title.
    std::function<void(QWidget* eltern, const QString& seite, const QString& titel)> zeige_bericht;
};

const SBefehlsDienste& gib_befehlsdienste();
// Members left empty in dienste get the real ones.
void setze_befehlsdienste(const SBefehlsDienste& dienste);
