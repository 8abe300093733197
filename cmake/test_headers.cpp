// The object that the tests' precompiled header is built for (the target qx_test_headers): nothing of its own.
