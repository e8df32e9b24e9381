// The control-data editor: the rows of the control-data table ux_steuerdaten
// by section, new keys, deletion of keys made at run time, search by key,
// the live value of a found key, remarks as HTML files and the help page of
// all keys. Changes of the table need administrator rights.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/clineedit.h"

#include <QSpinBox>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>

class CCDataBase;
class CDBDatenstruktur;
class CDBTabelle;
class CEingabeString;
class CSqlAbfrage;
class CSteuerDatenSpeicher;
class CTableWidget;
class QBrush;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

class CSteuerDatenEdit;

// Text editor of a Default cell.
class CtLineEdit : public CLineEdit {
    Q_OBJECT
public:
    CtLineEdit(QWidget* eltern, CSteuerDatenEdit* editor, int zeile, int spalte);
    ~CtLineEdit() override;

    CSteuerDatenEdit* gib_editor() const { return feditor; }
    int gib_zeile() const { return fzeile; }
    int gib_spalte() const { return fspalte; }

public slots:
    // Marks the text as changed; it is written when the editing ends.
    void SlotTextChanged(bool avalid);

private:
    void SlotFertig();

    CSteuerDatenEdit* feditor;
    int fzeile;
    int fspalte;
    bool fgeaendert = false;
};

// Number editor of a Default cell.
class CtSpinBox : public QSpinBox {
    Q_OBJECT
public:
    CtSpinBox(QWidget* eltern, CSteuerDatenEdit* editor, int zeile, int spalte);
    ~CtSpinBox() override;

    CSteuerDatenEdit* gib_editor() const { return feditor; }
    int gib_zeile() const { return fzeile; }
    int gib_spalte() const { return fspalte; }

public slots:
    void SlotValueChanged(int wert);

private:
    CSteuerDatenEdit* feditor;
    int fzeile;
    int fspalte;
};

class CSteuerDatenEdit : public QWidget {
    Q_OBJECT
public:
    CSteuerDatenEdit();
    ~CSteuerDatenEdit() override;

    // Fills the tree from the keys of the table and prepares the table.
    void fuelle_baum();
    // Searches the key column (exakt: equal key, else the text anywhere, as
    // LIKE matches it) and shows the first hit; true when the query ran.
    bool suche_schluessel(const CQString& text, bool exakt);

    // Writes one column of the row with the id (bound values; the journal
    // gets the statement); "" on success, else the error text (also when no
    // row was changed or the user has no right).
    CQString schreibe_spalte(int id, unsigned int spalte, const QVariant& wert);
    // The Default text of the row with the id, from a Default editor.
    void schreibe_default(QWidget* zelleneditor, const QString& text);

    // The remark file of a key: "+"-joined parts of the key with every
    // character that cannot stand in a file name replaced by "_", ".html",
    // inside the folder steuer_data of the support folder; "" when no safe
    // name can be made.
    static QString gib_bemerkungsdatei(const QString& ordner, const QString& schluessel);

    // For the surroundings and the tests.
    QTreeWidget* gib_baum() const { return fbaum; }
    CTableWidget* gib_tabelle() const { return ftabelle; }
    QPushButton* gib_button_weiter() const { return fbutton_weiter; }
    QLabel* gib_label_suchtext() const { return flabel_suchtext; }
    CEingabeString* gib_suchdialog() const { return fsuchdialog; }
    const CQString& gib_pfad() const { return fpfad; }
    const CQString& gib_gefunden() const { return fgefunden; }
    bool hat_treffer() const { return ftreffer; }
    const QStringList& gib_spalten() const { return fspalten; }
    // The key chosen in the context menu for deletion.
    void setze_loeschschluessel(const CQString& schluessel) { floeschschluessel = schluessel; }

public slots:
    void Slot_TitemDoubleClicked(QTreeWidgetItem* item, int spalte);
    void SlotcellClicked(int zeile, int spalte);
    void SlotmouseReleaseEvent();
    void SlotNeu();
    void Slot_Delete();
    void SlotSuchen();
    void SlotEWeiter();
    void SlotHelpgen();
    void SlotGibWert();
    void SlotSetzeWert();
    // A changed cell of the table (module, flags, customer, type, remark).
    void SlotData(QTableWidgetItem* item);

private:
    bool darf_aendern(bool melden);
    bool hat_speicher() const;
    void bereite_tabelle_vor();
    void lade_zeile(const QVariantList& werte);
    QTreeWidgetItem* suche_knoten(const CQString& schluessel) const;
    void zeige_knoten(QTreeWidgetItem* knoten);
    void waehle_zeile(const CQString& element);
    void bearbeite_bemerkung(int zeile);
    void lade_neu();
    bool ist_kennwort(const CQString& schluessel, int typ) const;

    QTreeWidget* fbaum = nullptr;
    CTableWidget* ftabelle = nullptr;
    QPushButton* fbutton_neu = nullptr;
    QPushButton* fbutton_suchen = nullptr;
    QPushButton* fbutton_weiter = nullptr;
    QPushButton* fbutton_gibwert = nullptr;
    QPushButton* fbutton_setzewert = nullptr;
    QPushButton* fbutton_hilfe = nullptr;
    QLabel* flabel_suchtext = nullptr;
    QStringList fspalten;
    CQString fpfad;
    CQString floeschschluessel;
    CQString fsuchtext;
    CQString fgefunden;
    bool ffuellen = true;
    bool fgross_klein = false;
    bool ftreffer = false;
    CCDataBase* fdb = nullptr;
    CDBDatenstruktur* fstruktur = nullptr;
    CDBTabelle* ftabdesc = nullptr;
    CSteuerDatenSpeicher* fsteuerdaten = nullptr;
    CEingabeString* fsuchdialog = nullptr;
    std::unique_ptr<CSqlAbfrage> fsuche;
    QBrush* fpinsel_weiss = nullptr;
    QBrush* fpinsel_undefiniert = nullptr;
    // The section loaded last (null: none or the root).
    QTreeWidgetItem* fgeladen = nullptr;
};
