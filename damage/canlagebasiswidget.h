// Common ground of the plant pages ("Anlage") of the damage form: the
// damage being edited, the block flag of the fill, the signal after every
// change, and the helpers for pick lists, number fields, the manufacturer
// combo and the plant list that the four pages share.
#pragma once

#include "zevav/model/cvdnmisc.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <vector>

class CComboBox;
class CPopupAuswahl;
class CSchaden;
class QLineEdit;
struct CAnlagenEintrag;

class CAnlageBasisWidget : public CWidget {
    Q_OBJECT
public:
    CAnlageBasisWidget(CSchaden* aschaden, QWidget* parent, const char* name, Qt::WindowFlags f);
    ~CAnlageBasisWidget() override;

    CSchaden* gib_schaden() const { return fschaden; }
    // Sets fblockiert and blocks the page's own Qt signals (not those of its
    // child widgets).
    void blockiere_signale(bool blockieren);

    // Text of a number field as an unsigned: 99999999 when it does not
    // convert; and back: empty for 99999999.
    static unsigned int text_zu_uint(const QString& text);
    static QString uint_zu_text(unsigned int wert);

    // Construction types allowed for a prefix of the fault-location code.
    struct SVorgabe {
        const char* praefix;
        QStringList schluessel;
    };

signals:
    void pruefe_daten_signal();

protected:
    // One pick list of the page: its catalogue and the attribute it edits.
    struct SAuswahl {
        CPopupAuswahl* feld;
        EVdnKatalog katalog;
        unsigned int spalte;
    };

    // Empties the menu, attaches the catalogue, sets the prompt.
    static void bereite_vor(CPopupAuswahl* feld, EVdnKatalog katalog, const QString& beschreibung);
    static bool kennt_schluessel(EVdnKatalog katalog, const CQString& schluessel);
    // Shows the stored key when the catalogue knows it.
    void zeige_schluessel(const SAuswahl& auswahl) const;
    // The pick lists' slot: writes a non-empty key of one of them into its
    // attribute, then emits; a program error is shown and logged with the
    // page's class name and line.
    void schreibe_auswahl(CPopupAuswahl* aauswahl, const std::vector<SAuswahl>& auswahlen, const char* klasse,
                          int zeile);
    // The name and number slots.
    void schreibe_name(const QLineEdit* feld, unsigned int spalte);
    void schreibe_zahl(const QLineEdit* feld, unsigned int spalte);

    // ---- manufacturer choice of the low-voltage and substation pages ----
    void schreibe_hersteller(const CComboBox* combo, unsigned int spalte);
    // Runs the manufacturers dialog for the flag column, refills the combo
    // and takes the name it returns when the database flags it so.
    void waehle_neuen_hersteller(CComboBox* combo, int flagspalte, unsigned int spalte);
    // The construction-type preset from the damage's free fault location:
    // a prefix of the location's code maps to the allowed keys; one key is
    // written into the attribute too.
    void setze_konstruktion_vorgabe(const std::vector<SVorgabe>& tabelle);

    // ---- plant list ----
    struct SAnlagenliste {
        QString titel;
        QString tooltip;
        QStringList ueberschriften;
        unsigned int anlagennummer;
        // The row of an entry, one value per heading.
        std::function<QVector<QVariant>(const CAnlagenEintrag&)> zeile;
    };
    // Runs the list; the chosen row's cell texts, empty when none was
    // chosen. Rows whose name equals the name field's text are selected.
    QStringList zeige_anlagenliste(const SAnlagenliste& liste, const QString& name) const;
    // Take a chosen row's value over when it is not empty: the name, the
    // manufacturer, a number (converted as typed), a key known to the
    // catalogue.
    void uebernimm_name(QLineEdit* feld, const QString& wert);
    void uebernimm_hersteller(CComboBox* combo, const QString& wert);
    void uebernimm_zahl(QLineEdit* feld, unsigned int spalte, const QString& wert);
    void uebernimm_schluessel(const SAuswahl& auswahl, const QString& schluessel);
    // The debug line of a choice.
    static void melde_wahl(const QString& name, const QString& schluessel);

    CSchaden* fschaden = nullptr;
    bool fblockiert = false;
};
