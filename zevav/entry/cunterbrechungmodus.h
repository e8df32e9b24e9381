// The supply-interruption tab of the fault entry form: the container below
// the page (column titles and rows, or the stage list) and the list mode
// that owns the page, makes one row per stage through the row registry and
// carries out the page's and the rows' requests.
#pragma once

#include "zevav/entry/cvu_widget.h"
#include "zevav/entry/erfassungsseiten.h"
#include "zevav/entry/reiterseiten.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/widgets/cwidget.h"

#include <QObject>
#include <QPointer>

#include <vector>

class CStoerung;
class CUnterbrechungItem;
class CUnterbrechungModus;
class CVersorgungsstufen;
class QGridLayout;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

class CUnterbrechContainerWidget : public CWidget, public CUnterbrechungsseite, public CReiterseite {
    Q_OBJECT
public:
    // The stage list replaces the rows when the fault has at least
    // "/Privat/Anzahl VU in Liste" stages, unless zeilen_erzwingen.
    CUnterbrechContainerWidget(QWidget* eltern, const CQString& name, Qt::WindowFlags flags, CStoerung* astoerung,
                               const bool& zeilen_erzwingen);
    ~CUnterbrechContainerWidget() override;

    // Null throws std::bad_alloc. besitzen: the container deletes the list
    // mode before itself (as the entry form's page it has no other owner).
    void setze_modus(CUnterbrechungModus* amodus, bool besitzen = false);
    CUnterbrechungModus* gib_modus() const { return fmodus; }
    bool ist_listenansicht() const { return flistenansicht; }
    QWidget* gib_zeilenbereich() const { return fzeilenbereich; }
    void setze_kopf(QWidget* akopf);
    QWidget* gib_kopf() const { return fkopf; }
    // Row layout only: the row appended, the spacer kept last.
    void fuege_zeile_hinzu(QWidget* azeile);
    // The entry form the list mode is shown for.
    void setze_form(QWidget* aform) { fform = aform; }

    // As the entry form's interruption page.
    QWidget* gib_widget() override { return this; }
    // Shows the fault through the list mode; once.
    void zeige_stoerung(CStoerung* astoerung) override;
    // Brings rows or list in line with the fault's stages.
    void fuelle_liste() override;
    void setze_editierbar(bool aeditierbar) override;
    void zeige_oe_kopf(CStoerung* astoerung) override;

public slots:
    virtual void languageChange();

private:
    QGridLayout* fgrid = nullptr;
    QWidget* fkopf = nullptr;
    QScrollArea* fscroll = nullptr;
    QVBoxLayout* fzeilenbox = nullptr;
    QSpacerItem* fspacer = nullptr;
    QWidget* fzeilenbereich = nullptr;
    CStoerung* fstoerung = nullptr;
    bool flistenansicht = false;
    CUnterbrechungModus* fmodus = nullptr;
    bool fbesitzt_modus = false;
    QWidget* fform = nullptr;
    bool fgezeigt = false;
};

class CUnterbrechungModus : public QObject, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    CUnterbrechungModus(QGridLayout* alayout, QWidget* aeltern, CUnterbrechContainerWidget* acontainer);
    ~CUnterbrechungModus() override;
    void ausgabe(std::ostream& os) const override;

    void setze_stoerungsmaske(QWidget* aform) { fmaske = aform; }
    void setze_stufendialog(QWidget* adialog) { fdialog = adialog; }
    virtual int anzahl_items() const { return static_cast<int>(fitems.size()); }
    virtual CUnterbrechungItem* gib_item(int index) const;
    // Page, then every row; the number of rows.
    virtual int setze_editierbar(bool aeditierbar);
    virtual CVU_Widget* gib_vu_widget() const { return fseite; }
    CUnterbrechContainerWidget* gib_container() const { return fcontainer; }
    QWidget* gib_vu_liste() const { return fliste; }
    CStoerung* gib_stoerung() const { return fstoerung; }
    bool ist_leistungsbezogen() const { return fleistungsbezogen; }
    bool ist_kundengenau() const { return fkundengenau; }
    // The fault may be written: editable and not read-only.
    bool darf_schreiben() const;

    // The fault (null throws std::bad_alloc), one stage only (null: all)
    // and the entry form.
    virtual void setze_stoerung(CStoerung* astoerung, CVersorgungsstufen* astufe, QWidget* aform) = 0;
    // The row of one stage, made through the row registry.
    virtual void erzeuge_item(CVersorgungsstufen* astufe, const bool& aneu);

public slots:
    virtual void entferne_item_slot(CUnterbrechungItem* aitem);
    virtual void LoescheAlleVU_slot();
    virtual void neue_unterbrechung_slot();
    virtual void neue_unterbrechung_kunden_slot();
    virtual void wert_geandert_slot();
    virtual void refreshVersorgung_slot();

protected:
    // Steps shared by the kinds; the kind then makes its head.
    void setze_stoerung_basis(CStoerung* astoerung, CVersorgungsstufen* astufe, QWidget* aform);
    // No head in the list layout of all stages.
    bool braucht_kopf(CVersorgungsstufen* astufe) const;
    void nummeriere_items();
    void aktualisiere_liste();
    // The single-stage dialog for a stage just added; true when accepted.
    bool zeige_dialog(CVersorgungsstufen* astufe);
    void uebernimm_vu_beginn();

    CStoerung* fstoerung = nullptr;
    QWidget* fform = nullptr;
    QWidget* fmaske = nullptr;
    CUnterbrechContainerWidget* fcontainer = nullptr;
    std::vector<CUnterbrechungItem*> fitems;
    QGridLayout* flayout = nullptr;
    QWidget* feltern = nullptr;
    QPointer<QWidget> fliste;
    bool fleistungsbezogen = true;
    bool fkundengenau = false;
    QPointer<CVU_Widget> fseite;
    QPointer<QWidget> fdialog;
    bool feditierbar = true;
};

class CUnterbrechungModusNS : public CUnterbrechungModus {
    Q_OBJECT
public:
    CUnterbrechungModusNS(QGridLayout* alayout, QWidget* aeltern, CUnterbrechContainerWidget* acontainer);
    void setze_stoerung(CStoerung* astoerung, CVersorgungsstufen* astufe, QWidget* aform) override;
};

class CUnterbrechungModusMS : public CUnterbrechungModus {
    Q_OBJECT
public:
    using CUnterbrechungModus::CUnterbrechungModus;
    void setze_stoerung(CStoerung* astoerung, CVersorgungsstufen* astufe, QWidget* aform) override;
};

class CUnterbrechungModusHS : public CUnterbrechungModus {
    Q_OBJECT
public:
    using CUnterbrechungModus::CUnterbrechungModus;
    void setze_stoerung(CStoerung* astoerung, CVersorgungsstufen* astufe, QWidget* aform) override;
};

class CUnterbrechungModusOE : public CUnterbrechungModus {
    Q_OBJECT
public:
    using CUnterbrechungModus::CUnterbrechungModus;
    void setze_stoerung(CStoerung* astoerung, CVersorgungsstufen* astufe, QWidget* aform) override;
};

// The list kind of a fault: Austrian scheme, else by voltage level.
EUnterbrechungsmodus gib_unterbrechungsart(const CStoerung& st);
// A new list mode of that kind (owned by the caller).
CUnterbrechungModus* erzeuge_unterbrechungsmodus(EUnterbrechungsmodus art, QGridLayout* alayout, QWidget* aeltern,
                                                 CUnterbrechContainerWidget* acontainer);

// Serves the entry form's interruption page and the single-stage dialog
// (registriere_stufendialog).
void registriere_unterbrechungsseite();
