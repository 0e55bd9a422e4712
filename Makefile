# make run   builds the program and starts it in the terminal, in run/
# make test  builds and runs every test, then the unit tests under the sanitizers
# make build only builds; make bench builds and runs the benchmarks
# make install installs the program, its man page and the manual under
#   PREFIX (default /usr/local), below DESTDIR when given
# Run as root on a fresh Debian machine, the targets first install the
# Debian packages they need.

PACKAGES := g++ cmake make pkg-config libncurses-dev googletest libgtest-dev \
            libgmock-dev libbenchmark-dev libcli11-dev man-db tmux ninja-build cups-daemon cups-client \
            libvterm-dev libcairo2-dev libfontconfig-dev libfreetype-dev fonts-dejavu-core \
            poppler-utils libxml2-utils
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps build build-asan run test test-unit bench install clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $$missing; \
	  else \
	    echo "Missing Debian packages:$$missing (run as root or install them)"; exit 1; \
	  fi; \
	fi

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)

run: build
	mkdir -p run
	cp -u docs/QUORVANE.DOC run/QUORVANE.DOC
	cd run && ../build/quorvane

test: build build-asan
	cd build && ctest --output-on-failure -j $(JOBS) -LE e2e
	cd build && ctest --output-on-failure -L e2e
	cd build-asan && ctest --output-on-failure -j $(JOBS) -L unit

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	cd build-bench && for b in bench/*_bench; do [ -x "$$b" ] && "./$$b"; done; \
	  for s in ../bench/*.sh; do [ -f "$$s" ] && bash "$$s" ./quorvane; done; true

install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

clean:
	rm -rf build build-asan build-bench
