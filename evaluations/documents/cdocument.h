// The documents of one record on a form's "Dokumente" tab: description and
// document in a table; open, change the description, remove (file
// deleted), attach files by dropping them. The holder fills it with the
// record's prefix and lists and reads the lists back when it saves.
#pragma once

#include "foundation/shell/cqworkspace.h"
#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QPair>
#include <QStringList>

class CQTableView;
class QGridLayout;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QSpacerItem;
class QStandardItemModel;
class QTableView;

class CDocument : public CMWidget, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    CDocument(QWidget* parent, const CQString& name);
    ~CDocument() override;

    void ausgabe(std::ostream& os) const override;

    void setze_dokumentenordner(const CQString& ordner) { fordner = ordner; }
    const CQString& gib_dokumentenordner() const { return fordner; }
    void setze_dokumente(const CQString& prefix, const QStringList& dateien, const QStringList& beschreibungen);
    void setze_dokumente(const CQString& prefix, const QPair<QStringList, QStringList>& liste);
    // The same as setze_dokumente with the pair (stored names first).
    void zeige_dokumente(const CQString& prefix, const QPair<QStringList, QStringList>& liste);
    // Stored names (without prefix) and descriptions, in display order.
    QPair<QStringList, QStringList> gib_dokumente() const;
    // Copies the document files of one prefix to another (see the store).
    static CQString kopiere_dokumentdateien(const CQString& ordner, const CQString& quell_prefix,
                                            const CQString& ziel_prefix, const CQString& ziel_ordner);

    // The user may change the list while the add button is enabled.
    bool ist_editierbar() const;
    CQTableView* gib_tabelle() const { return ftabelle; }
    // The path of the selected document; empty without selection or when
    // its name leads out of the folder.
    CQString gib_gewaehlten_pfad() const;

signals:
    void DokumenteGeaendert();

public slots:
    void add_doc();
    // Removing and changing run only while the list is editable; removing
    // asks before the file is deleted.
    void DeleteDoc();
    void ShowDoc();
    void EditDoc();
    void itemSelected(const QModelIndex& index);
    void activatedSelected(const QModelIndex& index);
    void RechteMaustaste(const QModelIndex& index, const QPoint& point);
    void slotDropFile(QStringList afilenames, bool abis_tmp);

private:
    // Display row of the selection, -1 without one.
    int gewaehlte_zeile() const;
    void fuege_zeile_an(const QString& beschreibung, const QString& dokument);

    int fspalte_dokument = 1;
    QGridLayout* gridLayout = nullptr;
    QPushButton* adddocButton = nullptr;
    QSpacerItem* spacer = nullptr;
    QTableView* tableView = nullptr;
    CQString fprefix;
    CQString fordner;
    CQTableView* ftabelle = nullptr;
    QStandardItemModel* fmodell = nullptr;
    QSortFilterProxyModel* fproxy = nullptr;
};
