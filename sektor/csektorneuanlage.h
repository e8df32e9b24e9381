// The new-record dialogs of the sectors, for a fault and for a network:
// editor, report year, operator and number of a record about to be created,
// new or as a copy. They propose the next free number, check the entry and
// hand the key back (the fault dialog in new mode also builds the record).
// The sector supplies its look-ups through the hooks and its form's
// differences through the dialog's table.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CComboBox;
class CLineEdit;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;

// The texts of a sector's dialog.
struct SSektorNeuanlageTexte {
    // Translation context of the form, also its default object name.
    const char* formkontext = "";
    const char* titel = "";
    // Translation contexts of the warnings and of the missing-right message.
    const char* meldungskontext = "";
    const char* rechtekontext = "";
};

// What the sectors' new-fault dialogs do differently.
struct SSektorNeueStoerungArt {
    explicit SSektorNeueStoerungArt(const SSektorNeuanlageTexte& atexte) : texte(atexte) {}
    SSektorNeuanlageTexte texte;
    // The designer's fixed sizes, its sizes grown to the texts, or plain
    // minimums with stretches instead of spacers.
    enum EMasse { fest, wachsend, schlicht } masse = fest;
    // Controls grow to their texts as they change (the program's dialog).
    bool texte_wachsen = false;
    // Lists and buttons are connected even without any report year.
    bool verbinden_ohne_jahre = false;
    // The editor list and the mandatory number are set up only when there
    // are years, after the year is chosen.
    bool bearbeiter_nach_jahr = false;
    // Without years the dialog's signals stay blocked.
    bool sperre_bleibt_ohne_jahre = false;
    // Without years OK is disabled.
    bool ok_aus_ohne_jahre = false;
    // Listed networks enable OK again.
    bool ok_ein_mit_netzen = true;
    // The copy's year must be one of the listed years (else the youngest).
    bool kopiejahr_geprueft = false;
    // The warnings' one button is their default button.
    bool warnung_mit_vorgabeknopf = false;
    // Follows a number at the start of an operator or network entry.
    QString trenner = QStringLiteral(" ");
};

// A network offered in the network list, ordered by sortierung.
struct SSektorNetzwahl {
    QString sortierung;
    QString text;
    QString evunr;
    QString nummer;
};

class CSektorNeueStoerung : public QDialog {
    Q_OBJECT
public:
    CSektorNeueStoerung(QWidget* eltern, const SSektorNeueStoerungArt& art);
    ~CSektorNeueStoerung() override;

    int gib_modus() const { return fmodus; }
    const QStringList& gib_evunummern() const { return fevunummern; }
    const std::vector<SSektorNetzwahl>& gib_netzwahl() const { return fnetzwahl; }

    // The form, by object name.
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QLabel* fberichtsjahrLabel = nullptr;
    CComboBox* fjahrCombo = nullptr;
    QLabel* fnetzbetreiberLabel = nullptr;
    CComboBox* fnbCombo = nullptr;
    QLabel* lNNevu = nullptr;
    CComboBox* fnetzCombo = nullptr;
    QLabel* lNNnetzid = nullptr;
    CLineEdit* fstoerungsnr = nullptr;
    QLabel* textzuletzt = nullptr;
    QLabel* fzuletztVerwendetText = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;

public slots:
    int check();
    void jahrgewaehlt_slot(const QString& jahr, const QString& aevunrvorgabe = QString());
    void netzbetreiber_slot(int aidx);
    void netz_slot(int aidx);
    void bearbeiter_slot();

protected:
    // The rest of the construction, once the sector's hooks exist.
    void richte_ein();
    void blockiere(bool sperren);
    void beginne_neuanlage();
    // Copy mode: the start year, the source's operator and the first listed
    // network that netz_passt accepts; without netz_passt the network row is
    // hidden.
    void waehle_wie_quelle(const QString& evunr, const std::function<bool(const QString&)>& netz_passt);
    void aktualisiere_nummernvorschlag();
    int gib_jahr() const;
    // The entry year, or the youngest listed year when the setting asks for
    // it (or, with pruefen, when the entry year is not listed).
    int gib_startjahr(bool pruefen) const;

    // The operator and network numbers that begin the current entries;
    // empty when none is identified.
    virtual QString gib_gewaehlte_evunr() const;
    virtual QString gib_gewaehlte_netznr() const;

    virtual std::set<int> gib_jahre() const = 0;
    virtual unsigned int gib_erfassungsjahr() const = 0;
    virtual void setze_erfassungsjahr(unsigned int jahr) = 0;
    // Number to name of the operators with networks in the year.
    virtual std::map<QString, QString> gib_betreiber_des_jahres(unsigned int jahr) const = 0;
    virtual std::vector<SSektorNetzwahl> gib_netze_zur_wahl(unsigned int jahr, const QString& evunr) const = 0;
    virtual QString gib_evu_zuletzt() const = 0;
    virtual QString gib_netz_zuletzt() const = 0;
    virtual void merke_zuletzt(const QString& evunr, const QString& netznr) = 0;
    virtual void fuelle_bearbeiter() = 0;
    virtual void bearbeiter_gewaehlt() = 0;
    // Without the user administration the editor may have to be named.
    virtual bool pruefe_bearbeiter() { return true; }
    virtual CQString gib_zuletzt_vergebene_nummer(int jahr) const = 0;
    virtual CQString gib_naechste_nummer(unsigned int jahr, const CQString& zuletzt) const = 0;
    virtual bool ist_verbunden() const = 0;
    // Some network of the year lets the user write faults.
    virtual bool darf_im_jahr_anlegen(int jahr) const = 0;
    virtual bool ist_nummer_geladen_frei(const CQString& nummer, unsigned int jahr) const = 0;
    // True also without a database.
    virtual bool ist_nummer_in_datenbank(int jahr, const CQString& nummer, bool* fehler) const = 0;
    // New mode on OK.
    virtual void baue_stoerung(int jahr, const QString& evunr, const QString& netznr, const CQString& nummer,
                               const QString& bearbeiter) = 0;

    int fmodus = 0;

private:
    void baue_formular();
    void verbinde();
    void richte_pflichtfelder_ein();
    void warnung(const char* titel, const char* text);
    // The listed network's number field that, with the separator, begins text.
    QString finde_nummer(const QString& text, QString SSektorNetzwahl::*nummer) const;

    SSektorNeueStoerungArt fart;
    QStringList fevunummern;
    std::vector<SSektorNetzwahl> fnetzwahl;
};

// What the sectors' new-network dialogs do differently.
struct SSektorNeuesNetzArt {
    explicit SSektorNeuesNetzArt(const SSektorNeuanlageTexte& atexte) : texte(atexte) {}
    SSektorNeuanlageTexte texte;
    // Labels at least as large as their texts, designer sizes grown to the
    // texts, or plain designer minimums in a compact grid.
    enum EMasse { textmass, wachsend, schlicht } masse = textmass;
    // The number check runs also for an empty number.
    bool leere_nummer_pruefen = true;
    // A number free among the loaded networks is also asked of the database.
    bool datenbank_fragen = true;
};

class CSektorNeuesNetz : public QDialog {
    Q_OBJECT
public:
    CSektorNeuesNetz(QWidget* eltern, const SSektorNeuesNetzArt& art);
    ~CSektorNeuesNetz() override;

    void aktualisiere_netznummer();
    const QStringList& gib_evunummern() const { return fevunummern; }

    // The form, by object name.
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QLabel* lNNjahr = nullptr;
    QSpinBox* vNNjahr = nullptr;
    QLabel* lNNevu = nullptr;
    CComboBox* cNNevu = nullptr;
    QLabel* lNNnetzid = nullptr;
    CLineEdit* vNNnetzid = nullptr;
    QLabel* textzuletzt = nullptr;
    QLabel* fzuletztVerwendetText = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;

public slots:
    int check();
    void jahrgewaehlt_slot(const QString& jahr);
    void netzbetreiber_slot(int aidx);
    void bearbeiter_slot();

protected:
    // The rest of the construction, once the sector's hooks exist.
    void richte_ein();
    // The current operator entry's index, -1 without one; its number, empty
    // without one.
    int gib_betreiberindex() const;
    QString gib_gewaehlte_evunr() const;
    QGridLayout* gib_gitter() const { return fgitter; }
    void warnung(const char* titel, const char* text);

    // Number and name of every operator, in the list's order.
    virtual std::vector<std::pair<QString, QString>> gib_alle_netzbetreiber() const = 0;
    virtual QString gib_evu_zuletzt() const = 0;
    virtual void fuelle_bearbeiter() = 0;
    virtual void bearbeiter_gewaehlt() = 0;
    // Without the user administration the editor may have to be named.
    virtual bool pruefe_bearbeiter() { return true; }
    // For the chosen year and operator.
    virtual CQString gib_zuletzt_vergebene_netznummer() const = 0;
    virtual CQString gib_naechste_netznummer() const = 0;
    virtual bool ist_verbunden() const = 0;
    // Checks before and after the number's; false refuses.
    virtual bool pruefe_vor_nummer() { return true; }
    virtual bool pruefe_nach_nummer() { return true; }
    virtual bool ist_netznummer_geladen_frei(const CQString& nummer) const = 0;
    // True also without a database.
    virtual bool ist_netznummer_in_datenbank(const CQString& nummer, bool* fehler) const;

private:
    void baue_formular();

    SSektorNeuesNetzArt fart;
    QStringList fevunummern;
    QGridLayout* fgitter = nullptr;
};
