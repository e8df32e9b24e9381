// Pick-list field for the codes of a key catalogue: a line edit for the code
// and a button that offers the catalogue's entries. The field answers the
// input-state requests of the records it edits (lock, choice restriction,
// forced entry, free input).
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cinfobasisinterface.h"

#include <QStringList>

#include <iosfwd>

class CInfoBasisInterface;
class QGridLayout;
class QLineEdit;
class QToolButton;

class CPopupAuswahl : public CWidget, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    CPopupAuswahl(QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CPopupAuswahl() override;

    void ausgabe(std::ostream& os) const override;

    // The catalogue whose codes the field offers (not owned; may be null).
    void setze_infobasis(CInfoBasisInterface* infobasis);
    // As setze_infobasis; codes beginning with one of the texts (exactly)
    // are left out of the list the field offers.
    void setze_infobasis_ohne(CInfoBasisInterface* infobasis, const QStringList& ohne);
    CInfoBasisInterface* gib_infobasis() const { return finfobasis; }
    // (code, long text) the list offers, in catalogue order.
    CInfoPaarListe gib_angebot() const;
    // Marks the field as outside the FNN format ("/Privat/Farbe_nichtVDN"),
    // kept on later changes; a non-empty code the catalogue does not know
    // gets the mandatory-entry colour. True when the code is empty or known.
    bool markiere_nichtVDN();

    // The code shown, trimmed; empty when the field is empty.
    CQString gib_code() const;
    // Shows the code with signals blocked. Without catalogue the program
    // error is logged and nothing is shown.
    void setze_text(const CQString& code);
    // Empties the field without signal.
    void leere();
    // Shows the code as mandatory entry; a code the catalogue does not know
    // is logged and leaves the field.
    void Pflichteintrag(const CQString& code);

    // Free input stores the flag unless the field is fixed.
    void setze_eingabemodus(bool frei);
    bool ist_eingabemodus_frei() const { return ffrei; }
    void setze_fest(bool fest) { ffest = fest; }
    bool ist_fest() const { return ffest; }

    // Inactive: the edit is read-only; the button stays usable unless
    // "/Allgemein/Popupauswahl_gesperrt_wenn_inaktiv" is set.
    Q_INVOKABLE void setze_aktiv(bool aktiv);
    bool ist_aktiv() const { return faktiv; }
    // Codes the list offers (empty: all).
    void beschraenke_auswahl(const CEingabeAuswahl& erlaubt);

    // The field as editor of a record's field.
    CEingabeInterface* gib_eingabe() { return &feingabe; }

    QLineEdit* gib_edit() const { return fedit; }
    QToolButton* gib_knopf() const { return fknopf; }

signals:
    void auswahl_geandert_signal(CPopupAuswahl* aauswahl);

public slots:
    // Offers the catalogue's entries; a chosen one becomes the code.
    void zeige_liste();

private slots:
    void edit_fertig();

private:
    class CEingabe : public CEingabeInterface {
    public:
        explicit CEingabe(CPopupAuswahl& feld) : ffeld(feld) {}
        void sperre_feld(const bool& gesperrt) override;
        void setze_eingabemodus(const bool& frei) override;
        void uebernimm_pflichteintrag(const CQString& eintrag) override;
        void beschraenke_auswahl(const CEingabeAuswahl& erlaubt) override;
        void setze_schreibschutz(const bool& schreibgeschuetzt) override;

    private:
        CPopupAuswahl& ffeld;
    };

    void setze_code(const CQString& code, bool melden);
    void aktualisiere_tooltip();
    void aktualisiere_zustand();
    void aktualisiere_farbe();

    QGridLayout* flayout = nullptr;
    QLineEdit* fedit = nullptr;
    QToolButton* fknopf = nullptr;
    CInfoBasisInterface* finfobasis = nullptr;
    CEingabe feingabe;
    CEingabeAuswahl ferlaubt;
    QStringList fohne;
    bool fnicht_vdn = false;
    CQString fletzter;
    bool ffrei = false;
    bool ffest = false;
    bool faktiv = true;
    bool fgesperrt = false;
    bool fschreibgeschuetzt = false;
};
