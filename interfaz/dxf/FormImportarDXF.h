#pragma once
// "Importar red desde archivo DXF": the drawing's layers, which of them become pipes and with
// which diameter, roughness and minor-loss coefficient per length (in units chosen in the
// grid), an optional elevation table, and the new network built from them.
#include <QDialog>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class QLineEdit;
class QPushButton;
class TControlGUI;
class TDXFLayer;
class TFrameListaLayers;
class TStringGrid;

class TFormImportarDXF : public QDialog {
    Q_OBJECT
public:
    TFormImportarDXF(TServiciosInterfaz& servicios, QWidget* duenio);

    // Keeps and shows the name; reads the drawing when the name ends in "dxf", otherwise shows
    // "Por favor cargar un archivo DXF." and leaves no layers.
    void AbrirArchivo(const std::string& Archivo);
    // The layer grid from the reader's layers, in the current display units.
    void MostrarCapas();
    // Edits a cell as a click (Enter) or a typed key starts it.
    void EditarCelda(int Columna, int Fila, QChar Tecla);

    // Frees the reader unless a network was imported.
    void done(int resultado) override;

private:
    void CrearControles();
    void Conectar();
    TStringGrid& Grid() const;
    TDXFLayer& Capa(int Fila) const;
    void MostrarArchivoDXF(bool Elegido);

    void BtnExaminarDXFClick();
    void BtnQuitarDXFClick();
    void BtnExaminarTextoPlanoClick();
    void BtnQuitarTXTClick();
    void FrameListaLayers1BtnActDesClick();
    void SGrMouseDown(int Fila, int Columna);
    void BtnImportarClick();
    // The unit of a column chosen in row 1, the column's values re-expressed in it.
    void CambiarUnidad(int Columna);
    void CambiarActiva(int Fila);
    // A number >= 0 typed over a diameter or coefficient cell; then the step the popup asks for.
    void EditarNumero(int Columna, int Fila, QChar Tecla);
    // The roughness popup: typed or by material; the layer gets it in internal units.
    void EditarRugosidad(int Fila);

    bool eventFilter(QObject* objeto, QEvent* evento) override;

    TServiciosInterfaz& servicios_;
    TControlGUI& gui_;
    std::string archivoDXF_;
    std::string archivoPlano_;
    bool desactivadas_ = false;
    bool importado_ = false;

    QLineEdit* EditArchivoDXF;
    QPushButton* BtnExaminarDXF;
    QPushButton* BtnQuitarDXF;
    QLineEdit* EditArchivoPlano;
    QPushButton* BtnExaminarTextoPlano;
    QPushButton* BtnQuitarTXT;
    TFrameListaLayers* FrameListaLayers1;
    QPushButton* BtnCancelar;
    QPushButton* BtnImportar;
};
