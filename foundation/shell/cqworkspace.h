// MDI area of the main window (tabs or free sub-windows, arranging, dropped
// files) and CMWidget, the base of the document widgets.
#pragma once

#include "foundation/widgets/cwidget.h"

#include <QMdiArea>
#include <QStringList>

class CDragDrop;
class QMimeData;

// Drops are off after construction, and XML and file drops are switched separately although they
// share one drop object.
class CQWorkspace : public QMdiArea {
    Q_OBJECT
public:
    explicit CQWorkspace(QWidget* parent = nullptr);

    void erlaube_xml_drop(bool an);
    // The endings are handed on only when an is true; with false they are ignored.
    void erlaube_datei_drop(bool an, const QStringList& endungen);
    void setze_tabmodus(bool tabs);
    // 0 cascade, 1 tile, 2 one below the other.
    void ordne_fenster_an(int art);
    void ordne_untereinander_an();

    bool ist_tabmodus() const { return ftabs; }
    // Null until a kind of drop has been switched on for the first time. The workspace keeps
    // ownership.
    CDragDrop* gib_drop_objekt() const { return fdrop; }

signals:
    void signalWSSizeChanged();
    void dragEntered(QDragEnterEvent* aevent, bool abFileName, bool abFileContents);
    void dropChanged(const QMimeData* amimeData = nullptr);
    // Carries at least one name. abis_tmp passes on gib_bFileContents() of the drop object.
    void dropXMLFile(QStringList afilenames, bool abis_tmp);
    void dropFile(QStringList afilenames, bool abis_tmp);

public slots:
    void resizeEvent(QResizeEvent* ereignis) override;
    void SlotDropTimeout();

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dragLeaveEvent(QDragLeaveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    CDragDrop* drop_objekt();

    // Copy of the view mode, set by the constructor and by setze_tabmodus(). Change the mode
    // through that method, since a direct setViewMode() does not update the copy.
    bool ftabs = false;
    bool fxml_drop = false;
    bool fdatei_drop = false;
    CDragDrop* fdrop = nullptr;
};

// Follows the drop path of the workspace for files, without the separate XML signal.
class CMWidget : public CWidget {
    Q_OBJECT
public:
    CMWidget(QWidget* parent, const CQString& name);

    void erlaube_datei_drop(bool an);
    // Only while file drops are on.
    void setze_drop_aktiv(bool aktiv);
    CDragDrop* gib_drop_objekt() const { return fdrop; }

signals:
    void dragEntered(QDragEnterEvent* aevent, bool abFileName, bool abFileContents);
    void dropChanged(const QMimeData* amimeData = nullptr);
    void dropFile(QStringList afilenames, bool abis_tmp);

public slots:
    void SlotDropTimeout();

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dragLeaveEvent(QDragLeaveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    // Set by erlaube_datei_drop(); setze_drop_aktiv() only reads it.
    bool fdatei_drop = false;
    CDragDrop* fdrop = nullptr;
};
