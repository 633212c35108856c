/*
 * Declares the tabbed frame and the dialog that hosts it; the frame lends out its tab widget and
 * groups page by reference so that the dialog can choose the starting tabs.
 */
#pragma once
// The window "Grupos, acciones y operaciones": groups, actions and operations on three pages,
// each refreshed when shown.
#include <QDialog>
#include <QFrame>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QTabWidget;
class TFrameAcciones;
class TFrameCrearOperacion;
class TFrameGrupos;

class TFrameGruposAccionesOperaciones : public QFrame {
    Q_OBJECT
public:
    explicit TFrameGruposAccionesOperaciones(TServiciosInterfaz& servicios, QWidget* padre = nullptr);

    void Inicializar();
    QTabWidget& Paginas() { return *PageControlTodas; }
    TFrameGrupos& Grupos() { return *FrameGrupos; }

private:
    void PaginaMostrada(int pagina);

    QTabWidget* PageControlTodas;
    // The pages are created without a parent; addTab hands them to Qt's widget tree, which deletes
    // them with the frame.
    TFrameGrupos* FrameGrupos;
    TFrameAcciones* FrameAcciones;
    TFrameCrearOperacion* FrameCrearOperacion;
};

class TFormGruposAccionesOperaciones : public QDialog {
    Q_OBJECT
public:
    TFormGruposAccionesOperaciones(TServiciosInterfaz& servicios, QWidget* duenio);

private:
    TFrameGruposAccionesOperaciones* FrameGruposAccionesOperaciones;
};
