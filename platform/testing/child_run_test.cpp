#include "platform/testing/child_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

namespace {

constexpr uid_t kNeighbour = 4242;

std::string Ids() {
    uid_t ruid = 0, euid = 0, suid = 0;
    gid_t rgid = 0, egid = 0, sgid = 0;
    if (getresuid(&ruid, &euid, &suid) != 0 || getresgid(&rgid, &egid, &sgid) != 0) return "unknown";
    return std::to_string(ruid) + " " + std::to_string(euid) + " " + std::to_string(suid) + " / " +
           std::to_string(rgid) + " " + std::to_string(egid) + " " + std::to_string(sgid);
}

// The function runs with every user and group id the given one's, and what it returns comes back whole,
// also past what a pipe holds at once; the test process stays the superuser.
TEST(RunAsUserTest, CallsTheFunctionAsTheUserAndHandsBackItsResult) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser runs a function as another user";
    for (const uid_t uid : {child_run::kNobody, kNeighbour}) {
        const std::string id = std::to_string(uid);
        const child_run::UserOutcome outcome = child_run::RunAsUser(uid, Ids);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.result, id + " " + id + " " + id + " / " + id + " " + id + " " + id);
    }
    EXPECT_EQ(geteuid(), 0u);
    const std::string large(1 << 20, 'x');
    const child_run::UserOutcome whole = child_run::RunAsUser(kNeighbour, [&] { return large + "end"; });
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.result.size(), large.size() + 3);
    EXPECT_TRUE(whole.result.ends_with("xend"));
}

// A function that does not return gives its ending and no result: an exception that escapes it, a
// signal, a user that cannot be taken.
TEST(RunAsUserTest, AFunctionThatDoesNotReturnGivesItsEnding) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser runs a function as another user";
    struct Row {
        const char* what;
        std::function<std::string()> function;
        int status;
        std::string result;
    };
    const Row rows[] = {
        {"an exception", []() -> std::string { throw std::runtime_error("escaped"); }, 124, ""},
        {"a signal",
         []() -> std::string {
             std::raise(SIGKILL);
             return "after the signal";
         },
         128 + SIGKILL, ""},
        // The outer function returns the status of the inner one, which could not take its user.
        {"a run as another user from one that is no longer the superuser",
         [] { return std::to_string(child_run::RunAsUser(kNeighbour, Ids).status); }, 0, "126"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const child_run::UserOutcome outcome = child_run::RunAsUser(child_run::kNobody, row.function);
        EXPECT_EQ(outcome.status, row.status);
        EXPECT_EQ(outcome.result, row.result);
    }
}

}  // namespace
