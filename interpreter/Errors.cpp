#include "Errors.h"

EquationError::EquationError(int number_, std::string description_)
    : number(number_), source("Interpretador"), description(std::move(description_)) {}

namespace eqn {

std::string describe(int number) {
    switch (number) {
    case kInvalidArgument: return "Argumento ou chamada de procedimento inválidos.";
    case kOverflow: return "Capacidade excedida.";
    case kDivisionByZero: return "Divisão por zero.";
    case kParentheses: return "Número de parênteses incorrecto.";
    default: return "Expressão inválida";
    }
}

void fail(int number) { throw EquationError(number, describe(number)); }

void failUndefinedFunction(const std::string& functionToken) {
    throw EquationError(kUndefinedFunction, "Função não definida: " + functionToken + ")");
}

void failUndefinedVariable(const std::string& name) {
    throw EquationError(kUndefinedVariable, "Variável não definida: " + name);
}

void failInvalidArgument(const std::string& functionToken) {
    throw EquationError(kInvalidArgumentIn,
                        "Argumento inválido na expressão: " + functionToken + ")");
}

}  // namespace eqn
