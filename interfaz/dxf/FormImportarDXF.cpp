/*
 * Imports a pipe network from a DXF drawing after the user has chosen layers and given them a
 * diameter, a roughness and a minor loss coefficient. AbrirArchivo has TControlGUI read the
 * drawing, MostrarCapas copies its layers into the grid, and mouse or key events reach
 * EditarCelda, which opens the popup that suits the column. Edits go both to the grid, in display
 * units, and to the layer objects, in internal units. BtnImportarClick builds the network from
 * those layers, and done releases the reader if nothing was imported.
 */
#include "interfaz/dxf/FormImportarDXF.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "interfaz/ControlGUI.h"
#include "interfaz/controles/ControlesForma.h"
#include "interfaz/controles/FormCajaTexto.h"
#include "interfaz/controles/FormComboBox.h"
#include "interfaz/controles/FormRugosidad.h"
#include "interfaz/controles/ListaTextos.h"
#include "interfaz/controles/StringGrid.h"
#include "interfaz/dxf/FrameListaLayers.h"
#include "interfaz/dxf/UnidadesCapas.h"
#include "interfaz/servicios/GuardiaEventos.h"
#include "logica/utilidades/FormatoNumerico.h"
#include "logica/utilidades/NalvoError.h"
#include "persistencia/LectorArchivosDXF.h"

using namespace ControlesForma;

namespace {

const char* const kNingunArchivo = "< Ningún Archivo Seleccionado >";
const char* const kSi = "Sí";
const char* const kNo = "No";
// Row 0 holds the titles and row 1 the units, so layer i stands at row i + 2.
constexpr int kFilasFijas = 2;
// The three columns with units must stay adjacent, because loops and range tests run from
// kColumnaDiametro to kColumnaKm.
constexpr int kColumnaActiva = 1, kColumnaDiametro = 2, kColumnaRugosidad = 3, kColumnaKm = 4;
const char* const kPorLongitud = "1/";

// Only the tail of Texto is lowered, so Final must be given in lower case: "RED.DXF" matches "dxf"
// but would not match "DXF".
bool TerminaEn(const std::string& Texto, const std::string& Final) {
    if (Texto.size() < Final.size()) return false;
    std::string cola = Texto.substr(Texto.size() - Final.size());
    // The unsigned char parameter matters: tolower is undefined for negative values, which
    // accented letters can yield as plain char.
    std::transform(cola.begin(), cola.end(), cola.begin(), [](unsigned char c) { return std::tolower(c); });
    return cola == Final;
}

// A column that is neither diameter nor roughness is treated as the coefficient, so callers must
// pass one of the three unit columns.
const UnidadesCapas::TColumna& ColumnaUnidad(int Columna) {
    if (Columna == kColumnaDiametro) return UnidadesCapas::kDiametro;
    if (Columna == kColumnaRugosidad) return UnidadesCapas::kRugosidad;
    return UnidadesCapas::kKm;
}

// The layer's internal value shown in a unit column.
double ValorCapa(const TDXFLayer& Capa, int Columna) {
    if (Columna == kColumnaDiametro) return Capa.GetDiametro();
    if (Columna == kColumnaRugosidad) return Capa.GetRugosidad();
    return Capa.GetKm();
}

// The prefix of the coefficient column's units ("1/"), empty for the others.
std::string Prefijo(int Columna) { return Columna == kColumnaKm ? kPorLongitud : ""; }

std::string Numero(double Valor) { return FormatearReal(Valor); }

}  // namespace

TFormImportarDXF::TFormImportarDXF(TServiciosInterfaz& servicios, QWidget* duenio)
    : QDialog(duenio), servicios_(servicios), gui_(TControlGUI::GetInstance()) {
    setObjectName("FormImportarDXF");
    setWindowTitle("Importar red desde archivo DXF");
    // The controls must exist before Conectar and before the texts below, which reach into
    // FrameListaLayers1.
    CrearControles();
    Conectar();
    FrameListaLayers1->Memo->setPlainText(QString::fromUtf8(
        "Seleccione las capas para crear el modelo, asígneles un diámetro, un material y un coeficiente de "
        "pérdidas menores por unidad de longitud."));
    const char* titulos[] = {"NOMBRE", "ACTIVA", "DIAMETRO", "RUGOSIDAD", "km UNITARIO"};
    for (int c = 0; c < 5; ++c) Grid().SetCelda(c, 0, titulos[c]);
}

void TFormImportarDXF::CrearControles() {
    auto* archivos = new QGroupBox("Archivos", this);
    auto* rejilla = new QGridLayout(archivos);
    EditArchivoDXF = Edit(archivos, "EditArchivoDXF", true);
    EditArchivoDXF->setText(QString::fromUtf8(kNingunArchivo));
    BtnExaminarDXF = Boton(archivos, "BtnExaminarDXF", "Cambiar", "Haga click para cambiar archivo DXF");
    BtnQuitarDXF = Boton(archivos, "BtnQuitarDXF", "X", "Quitar");
    BtnQuitarDXF->setMaximumWidth(32);
    EditArchivoPlano = Edit(archivos, "EditArchivoPlano", true);
    EditArchivoPlano->setText(QString::fromUtf8(kNingunArchivo));
    EditArchivoPlano->setToolTip("Archivo de texto con las cotas de los nodos");
    BtnExaminarTextoPlano =
        Boton(archivos, "BtnExaminarTextoPlano", "Cargar", "Haga click para cargar un archivo de texto");
    BtnQuitarTXT = Boton(archivos, "BtnQuitarTXT", "X");
    BtnQuitarTXT->setMaximumWidth(32);
    rejilla->addWidget(Etiqueta(archivos, "Archivo DXF:"), 0, 0);
    rejilla->addWidget(EditArchivoDXF, 0, 1);
    rejilla->addWidget(BtnExaminarDXF, 0, 2);
    rejilla->addWidget(BtnQuitarDXF, 0, 3);
    rejilla->addWidget(Etiqueta(archivos, "Archivo Texto (Opcional):"), 1, 0);
    rejilla->addWidget(EditArchivoPlano, 1, 1);
    rejilla->addWidget(BtnExaminarTextoPlano, 1, 2);
    rejilla->addWidget(BtnQuitarTXT, 1, 3);
    rejilla->setColumnStretch(1, 1);

    FrameListaLayers1 = new TFrameListaLayers(this);
    BtnCancelar = Boton(this, "BtnCancelar", "Cancelar", "Salir");
    BtnImportar = Boton(this, "BtnImportar", "Importar", "Importar archivos");
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnCancelar);
    botones->addWidget(BtnImportar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(archivos);
    todo->addWidget(FrameListaLayers1, 1);
    todo->addLayout(botones);
}

void TFormImportarDXF::Conectar() {
    // Wraps a handler so that it runs through EjecutarSeguro with the message service. The
    // returned lambda copies the handler pointer because the connection outlives this call.
    const auto seguro = [this](void (TFormImportarDXF::*manejador)()) {
        return [this, manejador] { EjecutarSeguro(servicios_.mensajes, [&] { (this->*manejador)(); }); };
    };
    connect(BtnExaminarDXF, &QPushButton::clicked, this, seguro(&TFormImportarDXF::BtnExaminarDXFClick));
    connect(BtnQuitarDXF, &QPushButton::clicked, this, seguro(&TFormImportarDXF::BtnQuitarDXFClick));
    connect(BtnExaminarTextoPlano, &QPushButton::clicked, this, seguro(&TFormImportarDXF::BtnExaminarTextoPlanoClick));
    connect(BtnQuitarTXT, &QPushButton::clicked, this, seguro(&TFormImportarDXF::BtnQuitarTXTClick));
    connect(FrameListaLayers1->BtnActDes, &QPushButton::clicked, this,
            seguro(&TFormImportarDXF::FrameListaLayers1BtnActDesClick));
    connect(BtnImportar, &QPushButton::clicked, this, seguro(&TFormImportarDXF::BtnImportarClick));
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { reject(); });
    // cellPressed gives the row first, as SGrMouseDown does, whereas SetCelda, Celda and
    // EditarCelda take the column first.
    connect(&Grid(), &QTableWidget::cellPressed, this, [this](int fila, int columna) {
        EjecutarSeguro(servicios_.mensajes, [&] { SGrMouseDown(fila, columna); });
    });
    // The form sees the grid's key presses before the grid does; eventFilter turns them into
    // edits.
    Grid().installEventFilter(this);
}

TStringGrid& TFormImportarDXF::Grid() const { return *FrameListaLayers1->StringGridLayers; }

// Row 2 is layer 0. A title or unit row would give an index out of range, and at throws on it;
// EditarCelda filters those rows out beforehand.
TDXFLayer& TFormImportarDXF::Capa(int Fila) const { return *gui_.GetLayersDXF().at(Fila - kFilasFijas); }

void TFormImportarDXF::AbrirArchivo(const std::string& Archivo) {
    // The path is kept even when the extension is not accepted, which is why BtnImportarClick
    // tests it again.
    archivoDXF_ = Archivo;
    EditArchivoDXF->setText(QString::fromStdString(Archivo));
    if (TerminaEn(Archivo, "dxf")) return gui_.ImportarDXF(Archivo);
    // A reader left from an earlier drawing would show its layers.
    gui_.LiberarLectorDXF();
    servicios_.mensajes.Mostrar("Por favor cargar un archivo DXF.");
}

void TFormImportarDXF::MostrarCapas() {
    TStringGrid& grid = Grid();
    // The units are taken from TControlGUI, so the form opens with those in use for pipes; the
    // coefficient column puts "1/" in front of its unit.
    for (int c = kColumnaDiametro; c <= kColumnaKm; ++c)
        grid.SetCelda(c, 1, Prefijo(c) + gui_.GetUnidadVariable("TUBO", ColumnaUnidad(c).variable));
    auto& capas = gui_.GetLayersDXF();
    // The rows must exist before the loop writes them: three layers give five rows.
    grid.SetRowCount(static_cast<int>(capas.size()) + kFilasFijas);
    grid.SetFixedRows(kFilasFijas);
    // Layer "0" is the one a DXF drawing has by default, so it starts inactive, though the user
    // can turn it on. This is done before the loop so that its row shows "No".
    if (!capas.empty() && capas.front()->GetNombre() == "0") capas.front()->SetImportar(false);
    int fila = kFilasFijas;
    for (const auto& capa : capas) {
        grid.SetCelda(0, fila, capa->GetNombre());
        grid.SetCelda(kColumnaActiva, fila, capa->GetImportar() ? kSi : kNo);
        // The layers keep internal values; Mostrado converts them for display, and EditarNumero
        // and EditarRugosidad convert back with Interno.
        for (int c = kColumnaDiametro; c <= kColumnaKm; ++c)
            grid.SetCelda(c, fila, Numero(UnidadesCapas::Mostrado(gui_, ColumnaUnidad(c), ValorCapa(*capa, c))));
        ++fila;
    }
}

void TFormImportarDXF::MostrarArchivoDXF(bool Elegido) {
    BtnExaminarDXF->setText(Elegido ? "Cambiar" : "Cargar");
    BtnExaminarDXF->setToolTip(Elegido ? "Haga click para cambiar archivo DXF"
                                       : "Haga click para cargar un archivo DXF");
    FrameListaLayers1->setVisible(Elegido);
    BtnImportar->setEnabled(Elegido);
}

void TFormImportarDXF::BtnExaminarDXFClick() {
    TPeticionArchivo peticion;
    peticion.filtro = "Archivo DXF (*.dxf)|*.dxf|";
    const auto archivo = servicios_.dialogos.AbrirArchivo(peticion);
    // Cancelling the dialog leaves the current drawing, its layers and the edits made to them.
    if (!archivo) return;
    // The drawing has to be read first, since MostrarCapas takes the layers from TControlGUI.
    AbrirArchivo(archivo->ruta);
    MostrarCapas();
    MostrarArchivoDXF(true);
}

void TFormImportarDXF::BtnQuitarDXFClick() {
    // Just the choice of file is dropped here. The reader remains with TControlGUI, and done
    // releases it if the form closes without importing.
    archivoDXF_.clear();
    EditArchivoDXF->setText(QString::fromUtf8(kNingunArchivo));
    MostrarArchivoDXF(false);
}

void TFormImportarDXF::BtnExaminarTextoPlanoClick() {
    TPeticionArchivo peticion;
    peticion.filtro = "Tabla en un archivo de texto plano (*.txt)|*.txt|";
    if (const auto archivo = servicios_.dialogos.AbrirArchivo(peticion)) {
        archivoPlano_ = archivo->ruta;
        EditArchivoPlano->setText(QString::fromStdString(archivoPlano_));
    }
    BtnExaminarTextoPlano->setText("Cambiar");
    BtnExaminarTextoPlano->setToolTip("Haga click para cambiar archivo de texto");
}

void TFormImportarDXF::BtnQuitarTXTClick() {
    // An empty path means no elevation file, which BtnImportarClick accepts.
    archivoPlano_.clear();
    EditArchivoPlano->setText(QString::fromUtf8(kNingunArchivo));
    BtnExaminarTextoPlano->setText("Cargar");
    BtnExaminarTextoPlano->setToolTip("Haga click para cargar un archivo de texto");
}

void TFormImportarDXF::FrameListaLayers1BtnActDesClick() {
    // Flipped first, so the loop and the labels below work with the new state; the button then
    // names the opposite action.
    desactivadas_ = !desactivadas_;
    auto& capas = gui_.GetLayersDXF();
    for (size_t i = 0; i < capas.size(); ++i) {
        // Layer and cell are changed together, because the import reads the layer and not the
        // grid. Layer "0" is switched like the rest.
        capas[i]->SetImportar(!desactivadas_);
        Grid().SetCelda(kColumnaActiva, static_cast<int>(i) + kFilasFijas, desactivadas_ ? kNo : kSi);
    }
    QPushButton* boton = FrameListaLayers1->BtnActDes;
    boton->setText(desactivadas_ ? "Activar Todas" : "Desactivar Todas");
    boton->setToolTip(desactivadas_ ? "Activa todas las capas" : "Desactiva todas las capas");
}

void TFormImportarDXF::SGrMouseDown(int Fila, int Columna) {
    if (Columna == 0 && Fila < kFilasFijas) return;
    // A click counts as Enter, so the number popup opens with the same key as when Enter is
    // pressed on the cell.
    EditarCelda(Columna, Fila, QChar(TFormCajaTexto::TeclaEnter));
}

// Common entry for clicks, keys and the arrow steps of EditarNumero. The unit row leads to
// CambiarUnidad, a layer row to the editor of its column, and the titles and the layer names have
// no editor. Tecla matters just to the two numeric columns.
void TFormImportarDXF::EditarCelda(int Columna, int Fila, QChar Tecla) {
    if (Fila == 1 && Columna >= kColumnaDiametro && Columna <= kColumnaKm) return CambiarUnidad(Columna);
    if (Fila < kFilasFijas || Fila >= Grid().RowCount()) return;
    if (Columna == kColumnaActiva) CambiarActiva(Fila);
    if (Columna == kColumnaDiametro || Columna == kColumnaKm) EditarNumero(Columna, Fila, Tecla);
    if (Columna == kColumnaRugosidad) EditarRugosidad(Fila);
}

// Changes the unit of a column and rewrites its cells in the new unit. The layers are not touched,
// since their internal values do not depend on the unit shown.
void TFormImportarDXF::CambiarUnidad(int Columna) {
    const UnidadesCapas::TColumna& columna = ColumnaUnidad(Columna);
    const std::string prefijo = Prefijo(Columna);
    std::vector<std::string> unidades;
    TListaGenerica& lista = gui_.GetUnidadesVariable("TUBO", columna.variable);
    // TListaGenerica counts from 1, hence the loop bounds.
    for (int i = 1; i <= lista.Count(); ++i) unidades.push_back(prefijo + lista.MoveTo(i)->GetID());
    TListaTextos opciones(unidades);
    TStringGrid& grid = Grid();
    TFormComboBox popup(servicios_, this);
    popup.Mostrar(opciones.Lista(), grid.Celda(Columna, 1), grid.LugarCelda(Columna, 1));
    const std::string elegida = popup.GetTexto();
    // The cell still holds the former unit here because it is overwritten last. Removing the
    // prefix turns "1/m" into "m", the form in which TControlGUI stores units.
    const std::string vieja = grid.Celda(Columna, 1).substr(prefijo.size());
    // The min covers a chosen text shorter than the prefix, such as an empty one: substr throws
    // when it starts beyond the end.
    const std::string nueva = elegida.substr(std::min(prefijo.size(), elegida.size()));
    for (int f = kFilasFijas; f < grid.RowCount(); ++f) {
        const double valor = LeerReal(grid.Celda(Columna, f));
        // Converts from the text on display, so the new figure starts from the digits shown and
        // not from the layer's full value.
        grid.SetCelda(Columna, f, Numero(UnidadesCapas::Reexpresar(gui_, columna, valor, vieja, nueva)));
    }
    // Stored unit and unit cell change together, so a later MostrarCapas shows the unit chosen
    // here.
    gui_.SetUnidadVariable("TUBO", columna.variable, nueva);
    grid.SetCelda(Columna, 1, elegida);
}

void TFormImportarDXF::CambiarActiva(int Fila) {
    TListaTextos opciones({kSi, kNo});
    TFormComboBox popup(servicios_, this);
    popup.Mostrar(opciones.Lista(), Grid().Celda(kColumnaActiva, Fila), Grid().LugarCelda(kColumnaActiva, Fila));
    const std::string elegida = popup.GetTexto();
    Grid().SetCelda(kColumnaActiva, Fila, elegida);
    // The comparison is with the exact text "Sí"; anything else leaves the layer out of the
    // import.
    Capa(Fila).SetImportar(elegida == kSi);
}

// Edits a diameter or a coefficient. The text is checked before anything is written, so a refused
// entry leaves both the cell and the layer unchanged.
void TFormImportarDXF::EditarNumero(int Columna, int Fila, QChar Tecla) {
    TStringGrid& grid = Grid();
    TFormCajaTexto popup(servicios_, this);
    popup.Mostrar(grid.Celda(Columna, Fila), Tecla, grid.LugarCelda(Columna, Fila));
    const std::string texto = popup.GetTexto();
    double valor = 0;
    if (!IntentarLeerReal(texto, valor)) throw NalvoError("El valor de la celda debe ser numérico.");
    // Zero is accepted; just negative numbers are refused.
    if (valor < 0) throw NalvoError("El valor de la celda debe ser positivo.");
    // The cell keeps the text as typed, while the layer receives the value converted to internal
    // units.
    grid.SetCelda(Columna, Fila, texto);
    const double interno = UnidadesCapas::Interno(gui_, ColumnaUnidad(Columna), valor);
    if (Columna == kColumnaDiametro) Capa(Fila).SetDiametro(interno);
    else Capa(Fila).SetKm(interno);
    // The arrow keys step to the layer row above or below; no step past the first or last.
    const std::string direccion = popup.GetDireccion();
    // With three layers the rows run from 2 to 4, so "ABAJO" on row 4 or "ARRIBA" on row 2 ends
    // the editing.
    int destino = Fila;
    if (direccion == "ARRIBA" && Fila > kFilasFijas) destino = Fila - 1;
    if (direccion == "ABAJO" && Fila < grid.RowCount() - 1) destino = Fila + 1;
    if (destino == Fila) return;
    grid.SetCeldaActual(Columna, destino);
    // The step calls back into this method for the next row, with a new popup. The chain ends when
    // a popup closes without an arrow, at the first or last layer, or when an entry is refused;
    // rows already accepted keep their values.
    EditarCelda(Columna, destino, QChar(TFormCajaTexto::TeclaEnter));
}

void TFormImportarDXF::EditarRugosidad(int Fila) {
    TStringGrid& grid = Grid();
    TFormRugosidad popup(servicios_, this);
    popup.Mostrar(grid.Celda(kColumnaRugosidad, Fila), grid.LugarCelda(kColumnaRugosidad, Fila));
    const std::string texto = popup.GetRugosidad();
    grid.SetCelda(kColumnaRugosidad, Fila, texto);
    // The text from the roughness popup is in display units, so it is converted before it reaches
    // the layer. There is no arrow stepping in this column.
    Capa(Fila).SetRugosidad(UnidadesCapas::Interno(gui_, UnidadesCapas::kRugosidad, LeerReal(texto)));
}

void TFormImportarDXF::BtnImportarClick() {
    // Without a drawing read there is nothing to build, and the open network stays.
    if (!TerminaEn(archivoDXF_, "dxf")) return servicios_.mensajes.Mostrar("Por favor cargar un archivo DXF.");
    // The text file is optional, so its extension is tested just when one was chosen. Stopping
    // here leaves the form open and the current network in place.
    if (!archivoPlano_.empty() && !TerminaEn(archivoPlano_, "txt")) {
        servicios_.mensajes.Mostrar("Debe ser un archivo con extensión TXT.");
        servicios_.mensajes.Mostrar("Formato de archivo de texto no válido.");
        return;
    }
    // The layers come from the reader held by TControlGUI, so the network must be built before the
    // reader is released.
    gui_.CrearRedDesdeDXF(archivoPlano_);
    gui_.LiberarLectorDXF();
    gui_.SetNombreArchivo(archivoDXF_);
    // Tells done that the reader is already released. If building the network throws, this line is
    // not reached, and closing the form still releases the reader.
    importado_ = true;
    gui_.DibujarRed();
    gui_.AjustarEjes();
    gui_.AplicarLimitesEjes();
    gui_.AjustarProporcionEjes();
    accept();
}

// QDialog's accept and reject both end here, so cancelling the form or pressing Escape also frees
// a drawing that was read but not imported.
void TFormImportarDXF::done(int resultado) {
    if (!importado_) gui_.LiberarLectorDXF();
    QDialog::done(resultado);
}

bool TFormImportarDXF::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == &Grid() && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Escape is tested by name because it carries a text of its own; it is passed on so that
        // it can close the dialog. Keys without text, such as the arrows, stay with the grid for
        // moving between cells.
        if (tecla->key() == Qt::Key_Escape || tecla->text().isEmpty()) return QDialog::eventFilter(objeto, evento);
        // Both Enter keys become TeclaEnter. Another key passes its first character to the popup,
        // so pressing 5 on a diameter starts the edit with that 5.
        const QChar caracter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter
                                   ? QChar(TFormCajaTexto::TeclaEnter)
                                   : tecla->text().front();
        EjecutarSeguro(servicios_.mensajes, [&] { EditarCelda(Grid().Col(), Grid().Row(), caracter); });
        // Reports the key as handled, so the table does not react to it as well.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
