// Runs each test in a fresh scratch directory (the analysis writes its trace
// file "debug.txt" into the current directory).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

class DiretorioTemp : public ::testing::Test {
protected:
    void SetUp() override {
        m_anterior = std::filesystem::current_path();
        char modelo[] = "/tmp/orvik_ir_XXXXXX";
        ASSERT_NE(mkdtemp(modelo), nullptr);
        m_dir = modelo;
        std::filesystem::current_path(m_dir);
    }
    void TearDown() override {
        std::filesystem::current_path(m_anterior);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // Lines of the trace file (without their '\n').
    static std::vector<std::string> linhasTrace() {
        std::vector<std::string> linhas;
        std::ifstream f("debug.txt");
        std::string l;
        while (std::getline(f, l))
            linhas.push_back(l);
        return linhas;
    }
    static std::string textoTrace() {
        std::ifstream f("debug.txt");
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    static bool traceContem(const std::string& trecho) { return textoTrace().find(trecho) != std::string::npos; }

    std::filesystem::path m_dir;
    std::filesystem::path m_anterior;
};
