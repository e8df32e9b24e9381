// Input field for one code of a key catalogue: a narrow line edit holding
// the code and a button whose menu shows the catalogue's entries as a tree.
// Free input, mandatory mode (only complete codes), a restriction to a set
// of codes and the non-FNN marking; input rules reach it through its
// adapter (gib_eingabeinterface).
#pragma once

#include "evaluations/cpopupauswahlinterface.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/ebool.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "foundation/widgets/cwidget.h"
#include "zevav/model/cinfobasisinterface.h"

#include <QList>
#include <QValidator>

#include <iosfwd>
#include <set>

class CLineEdit;
class CPushButton;
class CQMenu;
class QGridLayout;
template <class T>
class CVariableSteuer;

// "/Allgemein/Popupauswahl_gesperrt_wenn_inaktiv": an inactive field locks
// its selection button too.
CVariableSteuer<EBool>& gib_sv_popupauswahl_gesperrt_wenn_inaktiv();

class CPopupAuswahl : public CWidget, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    // Checks a text against the codes of the catalogue (list mode) or of
    // the restriction (set mode).
    class CValidator : public QValidator, public CObjekt {
    public:
        ORV_KLASSE

        CValidator(const QList<CQString>& schluessel, CPopupAuswahl* feld);
        ~CValidator() override;

        void ausgabe(std::ostream& os) const override;

        // Acceptable for a candidate code, Intermediate for the start of
        // one, else Invalid (with the signal tone in list mode when on).
        State validate(QString& text, int& pos) const override;
        // validate without the tone; the tone is on afterwards.
        State pruefe_still(const QString& text, int pos);
        // A non-empty set switches to set mode, an empty one back.
        void setze_menge(const std::set<CQString>& menge);

        bool ist_mengenmodus() const { return fmengenmodus; }

    private:
        QList<CQString> fschluessel;
        bool fmengenmodus = false;
        bool fsignalton = false;
        std::set<CQString> fmenge;
    };

    CPopupAuswahl(QWidget* eltern, const CQString& name = CQString(),
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~CPopupAuswahl() override;

    void ausgabe(std::ostream& os) const override;

    // Attach a catalogue (not owned): the menu from its top level, from the
    // entries under wurzel, or without the codes beginning with a prefix.
    // Each attachment starts a fresh menu and code list.
    void setze_infobasis(CInfoBasisInterface* infobasis);
    void setze_infobasis_unter(CInfoBasisInterface* infobasis, const CQString& wurzel);
    void setze_infobasis_ohne(CInfoBasisInterface* infobasis, const std::set<CQString>& praefixe);
    CInfoBasisInterface* gib_infobasis() const { return finfobasis; }
    // Removes all entries from the catalogue menu.
    void leere_menue();

    // Shows a code without reporting it; without a catalogue the program
    // error is logged and the field stays as it is.
    void setze_text(const CQString& code);
    CQString gib_text() const;
    // Clears the value without reporting it.
    void leere_auswahl();
    // The label the button shows while no valid code is chosen.
    void setze_beschreibung(const CQString& text);

    // Mandatory (true) or free input; true when the text passes the check.
    bool setze_eingabemodus(const bool& pflicht);
    void fixiere_eingabemodus(const bool& fest) { feingabemodus_fest = fest; }
    // Shows and locks the mandated code (when it is acceptable).
    void Pflichteintrag(const CQString& text);
    void setze_gesperrt(const bool& gesperrt, bool verbergen);
    // Restricts the choice to the set; an empty set lifts the restriction.
    void schraenke_ein(const std::set<CQString>& menge, bool zuruecksetzen);
    void setze_zurueck(bool aufheben);
    Q_INVOKABLE void setze_aktiv(bool aktiv);
    bool ist_knopf_aktiv() const;
    // When fixed, unlocking and resetting do not enable the inputs again.
    void setze_fest(const bool& fest) { ffest = fest; }
    CPopupAuswahlInterface* gib_eingabeinterface() const { return feingabeinterface; }
    bool uebernimm_schluessel(CQString code);
    void setze_knopf(const CQString& text, const CQString& hinweis);
    // Checks the text and colours the line edit; false when not valid.
    bool pruefe_anzeige();

    // Puts neu into the grid cell of alt (in layout, or the grid layout of
    // alt's parent) and deletes alt.
    static void ersetze_widget(QWidget* neu, QWidget* alt, QGridLayout* layout = nullptr);

    bool ist_fest() const { return ffest; }
    bool ist_pflichtfeld() const { return fpflichtfeld; }
    bool ist_eingeschraenkt() const { return feingeschraenkt; }
    bool ist_nicht_vdn() const { return fnicht_vdn; }
    bool ist_uebernahme_erlaubt() const { return fuebernahme_erlaubt; }
    const CQString& gib_schluessel() const { return fschluessel; }
    const QList<CQString>& gib_schluesselliste() const { return fschluesselliste; }
    CQMenu* gib_menue() const { return fmenue; }
    CQMenu* gib_menue_eingeschraenkt() const { return fmenue_eingeschraenkt; }
    CLineEdit* gib_edit() const { return flineEdit; }
    CPushButton* gib_knopf() const { return fauswahlButton; }

signals:
    void auswahl_geandert_signal(CPopupAuswahl* aauswahl);

public slots:
    bool faerbe_nichtVDN();
    void popup_activated_slot(int id);
    void pruefetext_slot();
    void textChanged_slot(const QString& text);
    void edit_lostfocus_slot();

private:
    void haenge_an(CInfoBasisInterface* infobasis, const CQString& wurzel,
                   const std::set<CQString>& praefixe);
    void baue_menue(CQMenu* menue, const CInfoPaarListe& eintraege, const std::set<CQString>& praefixe);
    void baue_eingeschraenkt(CQMenu* menue, const CInfoPaarListe& eintraege,
                             const std::set<CQString>& menge);
    void melde();
    QValidator::State pruefe_text(const QString& text);
    void faerbe(int art);

    bool ffest = false;
    bool fgesperrt_wenn_inaktiv = false;
    QList<CQString> fschluesselliste;
    CQMenu* fmenue = nullptr;
    CQMenu* fmenue_eingeschraenkt = nullptr;
    CValidator* fvalidator = nullptr;
    CLineEdit* flineEdit = nullptr;
    CPushButton* fauswahlButton = nullptr;
    CInfoBasisInterface* finfobasis = nullptr;
    CPopupAuswahlInterface* feingabeinterface = nullptr;
    QGridLayout* flayout = nullptr;
    bool fpflichtfeld = false;
    bool feingeschraenkt = false;
    CQString fgemerkter_text;
    bool feingabemodus_fest = false;
    bool fnicht_vdn = false;
    CQString fschluessel;
    CQString fbeschreibung;
    bool fuebernahme_erlaubt = true;
};
