/*
 * Runs a program with its standard input and output on two pipes. The constructor forks and keeps
 * one end of each for the parent, send() and readLine() use them as streams, and finish() closes
 * both before it collects the exit status. The destructor calls finish() as well, which finds
 * nothing left to do after an earlier call.
 */
#include "ScriptProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

ScriptProcess::ScriptProcess(const std::vector<std::string>& argv) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0) {
        return;
    }
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        close(toChild[0]);
        close(toChild[1]);
        close(fromChild[0]);
        close(fromChild[1]);
        std::vector<char*> args;
        for (const std::string& arg : argv) {
            args.push_back(const_cast<char*>(arg.c_str()));
        }
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Unlike exit(), this does not flush stream buffers copied from the parent. A failed exec
        // shows as status 127 in finish().
        _exit(127);
    }
    // If the parent kept the write end of the output pipe, readLine() would never see the end.
    close(toChild[0]);
    close(fromChild[1]);
    if (pid_ < 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return;
    }
    // A program that stops reading must not kill the driver; send() reports it instead.
    std::signal(SIGPIPE, SIG_IGN);
    in_ = fdopen(toChild[1], "w");
    out_ = fdopen(fromChild[0], "r");
}

ScriptProcess::~ScriptProcess() {
    finish();
}

bool ScriptProcess::send(const std::string& line) {
    return in_ && std::fputs((line + "\n").c_str(), in_) >= 0 && std::fflush(in_) == 0;
}

bool ScriptProcess::readLine(std::string* line) {
    if (!out_) {
        return false;
    }
    line->clear();
    for (int c = std::fgetc(out_); c != EOF; c = std::fgetc(out_)) {
        if (c == '\n') {
            return true;
        }
        line->push_back(static_cast<char>(c));
    }
    // A last line without a line break still counts.
    return !line->empty();
}

int ScriptProcess::finish() {
    if (in_) {
        std::fclose(in_);
        in_ = nullptr;
    }
    // Closed before the wait, so that a program writing into a full pipe does not block for ever.
    if (out_) {
        std::fclose(out_);
        out_ = nullptr;
    }
    if (pid_ <= 0) {
        return -1;
    }
    int status = 0;
    pid_t waited = waitpid(pid_, &status, 0);
    pid_ = -1;
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
