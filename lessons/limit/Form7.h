#pragma once
// The limit lesson page: forty steps from the concept of the limit of a
// function at a point to infinite limits, limits at infinity and asymptotes.
// Each step shows a picture at the right and draws one of the lesson's
// example graphs, runs an approach animation on it or places a ball; the
// steps are the rows of limit_lesson's tables, carried out here.

#include "kit/Animation.h"
#include "kit/Lesson.h"

#include <optional>

// The lesson's tables (LimitLesson.h) stay out of this header: Qt's moc,
// which reads the headers the windows include, takes no accented enumerators.
namespace limit_lesson {
enum class Procedure;
struct Buttons;
struct Step;
struct Pass;
class ShownValue;
}  // namespace limit_lesson

class QScrollBar;
class QToolButton;

class Form7 final : public kit::LessonPage {
public:
    Form7(Navigator& nav, Platform& platform, QWidget* parent = nullptr);

    const FrameVars& frame() const { return graph_.frame(); }
    int step() const { return PáginaActiva; }

protected:
    void Form_Activate() override;

private:
    void Form_Load();
    void Seguinte_Click();
    void Anterior_Click();
    void Parar_Click();
    void Continuar_Click();

    // A step's action carried out; false when the page went during its animation.
    bool carryOut(const limit_lesson::Step& row);
    void setButtons(const limit_lesson::Buttons& buttons);
    bool run(limit_lesson::Procedure procedure);

    // The example graphs.
    void DesenharSalto();
    void MarcarDoisValores();
    void DesenharLimiteMenos2();
    void DesenharParábola();
    void DesenharPontoIsolado();
    void DesenharAssimptotaMenos3();
    void DesenharAssimptotas4();
    void DesenharAssimptotas3();
    void DesenharAssimptotasHorizontais();
    void DesenharAssimptotaOblíqua();
    void DesenharDuasOblíquas();
    void DesenharSeno();
    void DesenharParábolaInfinita();
    void DesenharSenoInverso();

    // The approach animations; each returns false when the page went meanwhile.
    bool AproximarSaltoEsquerda();
    bool AproximarSaltoDireita();
    bool AproximarMenos2Esquerda();
    bool AproximarMenos2Direita();
    bool AproximarParábolaEsquerda();
    bool AproximarParábolaDireita();
    bool AproximarMenos3Esquerda();
    bool AproximarMenos3Direita();
    bool AproximarAssimptotas4();
    bool AproximarAssimptotas3();
    bool AproximarInfinitoHorizontais();
    bool AproximarInfinitoOblíqua();
    bool AproximarInfinitoDuasOblíquas();
    bool AproximarInfinitoSeno();
    bool AproximarInfinitoParábola();

    // An animation's row: its start, its passes, its end.
    bool animate(limit_lesson::Procedure procedure);
    // One pass: a frame for each x of the pass (the balls, the guide lines,
    // PausaPasso); the balls end on its last x.
    bool AnimarAproximação(kit::Approach& approach, limit_lesson::ShownValue& value,
                           const limit_lesson::Pass& pass);

    QToolButton* Parar = nullptr;
    QToolButton* Continuar = nullptr;
    QScrollBar* HScroll1 = nullptr;
    std::optional<kit::Pace> pace_;
    std::optional<kit::PauseButtons> pauseButtons_;
};
